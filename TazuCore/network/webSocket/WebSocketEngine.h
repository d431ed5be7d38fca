#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <boost/asio/awaitable.hpp>

namespace tazu::core {

struct WebSocketConnected {
    bool operator==(const WebSocketConnected&) const = default;
};
struct WebSocketDisconnected {
    bool operator==(const WebSocketDisconnected&) const = default;
};
struct WebSocketError {
    std::string message;
    bool operator==(const WebSocketError&) const = default;
};

using WebSocketState = std::variant<WebSocketDisconnected, WebSocketConnected, WebSocketError>;

// How a connect or disconnect ended. A time-out is reported as such, never as a success.
enum class WebSocketCallStatus { Done, TimedOut, Failed, InvalidAddress };

struct WebSocketCallResult {
    WebSocketCallStatus status = WebSocketCallStatus::Done;
    std::string message;  // for Failed and InvalidAddress
};

// The received text messages, from the moment of subscribing: 10 wait in the buffer, further
// ones are dropped until the subscriber takes some.
class WebSocketMessages {
public:
    static constexpr std::size_t capacity = 10;

    virtual ~WebSocketMessages() = default;
    // Waits for the next message; cancelling the waiting coroutine ends the wait.
    virtual boost::asio::awaitable<std::string> next() = 0;
    virtual std::optional<std::string> tryNext() = 0;
};

// One WebSocket connection to the provider's WebSocket host.
class WebSocketEngine {
public:
    virtual ~WebSocketEngine() = default;

    virtual WebSocketState state() const = 0;
    virtual std::shared_ptr<WebSocketMessages> messages() = 0;
    // Opens the socket unless it is connected already.
    virtual boost::asio::awaitable<WebSocketCallResult> connect() = 0;
    // Closes the socket (code 1000) and waits for the close to complete.
    virtual boost::asio::awaitable<WebSocketCallResult> disconnect() = 0;
    // Queues one text message on the open socket; nothing without one.
    virtual boost::asio::awaitable<void> send(std::string text) = 0;
};

}  // namespace tazu::core

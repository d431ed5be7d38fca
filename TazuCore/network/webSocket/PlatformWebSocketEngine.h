#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/any_io_executor.hpp>

#include "TazuCore/network/transport/ConnectTo.h"
#include "TazuCore/network/webSocket/WebSocketEngine.h"

namespace tazu::core {

// WebSocket over TLS (wss only) with the server name sent and the certificate checked against
// the host name. Runs its input and output on the given executor, which must not run handlers
// in parallel (the main loop); call it from there. The state may be read from any thread.
class PlatformWebSocketEngine final : public WebSocketEngine {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{20000};
        std::chrono::milliseconds disconnectTimeout{20000};
        // PEM certificates to trust instead of the system store (tests); verification stays on.
        std::optional<std::string> caPem;
        std::vector<ConnectTo> connectTo;
        // Message texts reach the log (masked) only in debug sessions.
        bool isDebug = false;
    };

    PlatformWebSocketEngine(boost::asio::any_io_executor executor, std::string address);
    PlatformWebSocketEngine(boost::asio::any_io_executor executor, std::string address, Options options);
    ~PlatformWebSocketEngine() override;
    PlatformWebSocketEngine(const PlatformWebSocketEngine&) = delete;
    PlatformWebSocketEngine& operator=(const PlatformWebSocketEngine&) = delete;

    // The address it connects to ("wss://host/path").
    const std::string& address() const;
    WebSocketState state() const override;
    std::shared_ptr<WebSocketMessages> messages() override;
    boost::asio::awaitable<WebSocketCallResult> connect() override;
    boost::asio::awaitable<WebSocketCallResult> disconnect() override;
    boost::asio::awaitable<void> send(std::string text) override;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace tazu::core

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/network/transport/ConnectTo.h"
#include "tests/support/TestCertificates.h"

namespace tazu::test {

struct WebSocketFrame {
    bool binary = false;
    std::string payload;
};

// What the server does with every connection.
struct WebSocketScript {
    std::vector<WebSocketFrame> greeting;          // sent right after the handshake
    std::optional<std::uint16_t> closeAfterGreeting;  // then the server closes with this code
    bool echo = true;                              // sends every text frame back
    bool answerClose = true;                       // false: never reads again, so a close stays unanswered
    bool stallBeforeTls = false;                   // accepts the TCP connection and says nothing
};

// A WebSocket server over TLS on 127.0.0.1 with an ephemeral port; its certificate is signed
// by the test authority and names "ws.example.test".
class TestWebSocketServer {
public:
    explicit TestWebSocketServer(WebSocketScript script = {},
                                 const TestCertificates& certificates = TestCertificates::shared());
    ~TestWebSocketServer();
    TestWebSocketServer(const TestWebSocketServer&) = delete;
    TestWebSocketServer& operator=(const TestWebSocketServer&) = delete;

    std::uint16_t port() const;
    std::vector<std::string> receivedTexts() const;
    std::size_t handshakes() const;
    // The close code of the last close frame received, if any.
    std::optional<std::uint16_t> lastCloseCode() const;

    // Sends every host to this server.
    core::ConnectTo connectTo() const { return {"", std::nullopt, "127.0.0.1", port()}; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tazu::test

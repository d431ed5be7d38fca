/*
 * Serves each accepted connection with one coroutine that walks a fixed script: TLS handshake,
 * WebSocket upgrade, greeting frames, then a close, a silent hold or a read loop. A failed
 * handshake, read or write ends only the coroutine of that connection. The script is shared by all
 * connections and only read once serving starts, while received messages, the handshake count and
 * the close code are written under one mutex that the accessors also take.
 */
#include "tests/support/TestWebSocketServer.h"

#include "tests/support/LocalTlsListener.h"

#include <mutex>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

// GCC 12 takes Asio's recycling allocator of coroutine frames for a mismatched new/delete pair
// once the frame functions are inlined; the pair does match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace tazu::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Makes each co_await yield its error code as the first tuple element instead of throwing, so a
// client that disconnects leads to a plain co_return.
constexpr asio::as_tuple_t<asio::use_awaitable_t<>> kNoThrow{};

}  // namespace

struct TestWebSocketServer::Impl {
    // The handler captures `this`, so the Impl must keep its address; the owner holds it by
    // unique_ptr.
    Impl(WebSocketScript script, const TestCertificates& certificates)
        : script(std::move(script)),
          listener(certificates, [this](tcp::socket socket) { return serve(std::move(socket)); }) {}

    asio::awaitable<void> serve(tcp::socket socket) {
        asio::steady_timer never(listener.io(), asio::steady_timer::time_point::max());  // holds a connection until shutdown
        if (script.stallBeforeTls) {
            co_await never.async_wait(kNoThrow);
            co_return;
        }
        websocket::stream<asio::ssl::stream<tcp::socket>> ws(std::move(socket), listener.tls());
        auto [tlsError] = co_await ws.next_layer().async_handshake(asio::ssl::stream_base::server, kNoThrow);
        if (tlsError) co_return;
        // Noted when the close frame arrives, before the automatic answer goes out.
        ws.control_callback([this, &ws](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::close) return;
            std::lock_guard lock(mutex);
            closeCode = ws.reason().code;
        });
        // Counted while the handshake answer is built, so a client that has it sees the count.
        ws.set_option(websocket::stream_base::decorator([this](websocket::response_type&) {
            std::lock_guard lock(mutex);
            ++handshakeCount;
        }));
        auto [acceptError] = co_await ws.async_accept(kNoThrow);
        if (acceptError) co_return;
        // With a greeting of one text and one binary frame, the client gets two messages of those
        // kinds, in that order, before anything is read from it.
        for (const auto& frame : script.greeting) {
            ws.binary(frame.binary);
            auto [e, n] = co_await ws.async_write(asio::buffer(frame.payload), kNoThrow);
            if (e) co_return;
        }
        if (script.closeAfterGreeting) {
            co_await ws.async_close(websocket::close_reason(*script.closeAfterGreeting), kNoThrow);
            co_return;
        }
        // Beast handles close frames only inside a read, so waiting here also means the control
        // callback does not run and `closeCode` is left as it was.
        if (!script.answerClose) {
            co_await never.async_wait(kNoThrow);
            co_return;
        }
        beast::flat_buffer buffer;
        for (;;) {
            auto [e, n] = co_await ws.async_read(buffer, kNoThrow);
            if (e) co_return;
            std::string text = beast::buffers_to_string(buffer.data());
            buffer.consume(n);
            {
                // The scope releases the lock before the echo's co_await; held across a
                // suspension, it would block the accessors meanwhile.
                std::lock_guard lock(mutex);
                received.push_back(text);
            }
            if (script.echo) {
                // The frame type set for the greeting persists on the stream, so after a binary
                // last frame the echo would go out as binary without this.
                ws.text(true);
                auto [we, wn] = co_await ws.async_write(asio::buffer(text), kNoThrow);
                if (we) co_return;
            }
        }
    }

    WebSocketScript script;
    mutable std::mutex mutex;
    std::vector<std::string> received;
    std::size_t handshakeCount = 0;
    // Empty until a close frame is noted; one that carries no code stores 0. Connections share
    // this slot, so a later close overwrites an earlier one.
    std::optional<std::uint16_t> closeCode;
    LocalTlsListener listener;  // last: stops before what its connections use
};

TestWebSocketServer::TestWebSocketServer(WebSocketScript script, const TestCertificates& certificates)
    : impl_(std::make_unique<Impl>(std::move(script), certificates)) {}
TestWebSocketServer::~TestWebSocketServer() = default;

std::uint16_t TestWebSocketServer::port() const { return impl_->listener.port(); }

// Returns a copy made under the lock, so the caller can go through it while connections append
// more.
std::vector<std::string> TestWebSocketServer::receivedTexts() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t TestWebSocketServer::handshakes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshakeCount;
}

std::optional<std::uint16_t> TestWebSocketServer::lastCloseCode() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->closeCode;
}

}  // namespace tazu::test

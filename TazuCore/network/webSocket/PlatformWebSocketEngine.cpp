/*
 * Keeps one wss connection to a fixed address and hands incoming texts to its subscribers. connect
 * builds a Socket, opens it and starts readLoop, which passes text messages to deliver and turns
 * the end of the connection into a state change. send and disconnect work through the socket's
 * outbox and writeLoop, so texts queued earlier leave before the close. The current pointer
 * decides which socket may still change the shared state. Apart from the state, which has a mutex,
 * the mutable data belongs to the executor, so connect, disconnect, send and messages must run
 * there.
 */
#include "TazuCore/network/webSocket/PlatformWebSocketEngine.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "TazuCore/network/transport/Url.h"
#include "TazuCore/utils/Log.h"
#include "TazuCore/utils/Redaction.h"

namespace tazu::core {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
// Makes an awaited operation return its error code in a tuple instead of throwing, so each caller
// has to check it.
constexpr asio::as_tuple_t<asio::use_awaitable_t<>> kNoThrow{};

// Wakes coroutines that wait for a condition on one executor. A waiter rechecks its condition
// on every wake-up; the coroutine's own cancellation still ends the wait as a cancellation.
class Notifier {
public:
    void notifyAll() {
        // Cancelling only completes the waits; the waiters resume later through the executor, so
        // the list does not change during this loop.
        for (auto* timer : waiting_) timer->cancel();
    }

    // True once `condition` holds, false when the deadline passes first.
    template <typename Condition>
    asio::awaitable<bool> waitUntil(Condition condition, std::optional<SteadyClock::time_point> deadline) {
        auto executor = co_await asio::this_coro::executor;
        while (!condition()) {
            // The condition is tested before the deadline, so one that holds at the last moment
            // still counts as met.
            if (deadline && SteadyClock::now() >= *deadline) co_return false;
            // Without a deadline the timer is set to the end of time and ends only by being
            // cancelled.
            asio::steady_timer timer(executor, deadline.value_or(SteadyClock::time_point::max()));
            waiting_.push_back(&timer);
            co_await timer.async_wait(kNoThrow);  // expiry or a wake-up: the loop decides
            // The timer lives in this loop pass, so its pointer must leave the list before the
            // pass ends, whether the wait expired or was woken.
            waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &timer));
            // A wake-up by notifyAll and a cancellation of the coroutine both end the wait with
            // the same error, so only the cancellation state tells them apart.
            asio::cancellation_state cancellation = co_await asio::this_coro::cancellation_state;
            if (cancellation.cancelled() != asio::cancellation_type::none) {
                throw boost::system::system_error(asio::error::operation_aborted);
            }
        }
        co_return true;
    }

private:
    std::vector<asio::steady_timer*> waiting_;
};

bool isBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The queue of one subscriber. Each has its own copy of a text, so a slow reader fills only its
// own buffer, where older messages stay and newer ones are dropped.
class Subscription final : public WebSocketMessages {
public:
    void offer(const std::string& text) {
        if (buffer_.size() >= capacity) return;  // a full buffer refuses the message
        buffer_.push_back(text);
        notifier_.notifyAll();
    }

    asio::awaitable<std::string> next() override {
        // With several readers all are woken by one message; each tests the buffer again, so those
        // that find it empty go back to waiting.
        co_await notifier_.waitUntil([this] { return !buffer_.empty(); }, std::nullopt);
        std::string text = std::move(buffer_.front());
        buffer_.pop_front();
        co_return text;
    }

    std::optional<std::string> tryNext() override {
        if (buffer_.empty()) return std::nullopt;
        std::string text = std::move(buffer_.front());
        buffer_.pop_front();
        return text;
    }

private:
    std::deque<std::string> buffer_;
    Notifier notifier_;
};

// One connection; a new connect builds a new one.
struct Socket {
    Socket(const asio::any_io_executor& executor, asio::ssl::context& tls) : ws(executor, tls) {}

    // WebSocket over TLS over TCP: next_layer() is the TLS stream and get_lowest_layer() the TCP
    // stream that holds the time-out.
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;
    std::deque<std::string> outbox;
    // True while a writeLoop runs; startWriting then leaves new texts to that loop.
    bool writing = false;
    // Set by disconnect: send drops further texts, and writeLoop closes once the outbox is empty.
    bool closeRequested = false;
    bool closing = false;  // a close we asked for: its end is a disconnection, not an error

    // Closes the TCP socket without any closing handshake, which makes pending operations finish
    // with an error. The flag is set first so that readLoop reports the end as a disconnection.
    void abort() {
        closing = true;
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }
};

}  // namespace

struct PlatformWebSocketEngine::Impl : std::enable_shared_from_this<PlatformWebSocketEngine::Impl> {
    Impl(asio::any_io_executor executor, std::string address, Options options)
        : executor(std::move(executor)), address(std::move(address)), options(std::move(options)),
          tls(asio::ssl::context::tls_client) {
        tls.set_verify_mode(asio::ssl::verify_peer);
        // Needs this->, because the plain name is the constructor parameter, which has already
        // been moved from. A given authority replaces the system store rather than adding to it.
        if (this->options.caPem) {
            tls.add_certificate_authority(asio::buffer(*this->options.caPem));
        } else {
            tls.set_default_verify_paths();
        }
    }

    asio::any_io_executor executor;
    std::string address;
    Options options;
    asio::ssl::context tls;

    // Guards currentState alone, so state() may be called from any thread.
    mutable std::mutex stateMutex;
    WebSocketState currentState = WebSocketDisconnected{};

    std::shared_ptr<Socket> current;  // executor only, like everything below
    // Held weakly: a subscription ends when its owner lets go of it, and deliver then removes the
    // entry.
    std::vector<std::weak_ptr<Subscription>> subscribers;
    Notifier stateChanged;

    WebSocketState state() const {
        std::lock_guard lock(stateMutex);
        return currentState;
    }

    void setState(WebSocketState next) {
        {
            std::lock_guard lock(stateMutex);
            currentState = std::move(next);
        }
        // Runs after the lock is released; the woken conditions read state(), which takes the same
        // mutex.
        stateChanged.notifyAll();
    }

    // Ends the current connection as an error when a message is given, else as a plain
    // disconnection. Callers first make sure that their socket is still the current one.
    void clearSession(std::optional<std::string> error) {
        if (error) {
            setState(WebSocketError{*error});
        } else {
            setState(WebSocketDisconnected{});
        }
        current.reset();
    }

    void logPayload(const std::string& line) const {
        if (options.isDebug) Log::debug("", line);
    }

    void deliver(const std::string& text) {
        if (isBlank(text)) return;
        // One pass both offers the text and drops expired subscribers; remove_if calls the
        // predicate exactly once per entry, so nobody receives a text twice.
        subscribers.erase(std::remove_if(subscribers.begin(), subscribers.end(), [&](const auto& weak) {
                              auto subscriber = weak.lock();
                              if (subscriber) subscriber->offer(text);
                              return !subscriber;
                          }),
                          subscribers.end());
    }

    asio::awaitable<tcp::resolver::results_type> resolve(const Url& url, beast::error_code& ec) {
        tcp::resolver resolver(executor);
        auto port = url.effectivePort();
        // The first matching entry redirects only the TCP target. Server name, certificate check
        // and handshake still use the URL's host.
        for (const auto& c : options.connectTo) {
            if (c.matches(url.host, port)) {
                auto [e, results] = co_await resolver.async_resolve(c.toHost, std::to_string(c.toPort), kNoThrow);
                ec = e;
                co_return results;
            }
        }
        auto [e, results] = co_await resolver.async_resolve(url.host, std::to_string(port), kNoThrow);
        ec = e;
        co_return results;
    }

    // TCP, TLS (server name and host-name check), then the WebSocket handshake, all within the
    // connect time-out.
    asio::awaitable<beast::error_code> open(std::shared_ptr<Socket> socket, Url url) {
        auto& tcpStream = beast::get_lowest_layer(socket->ws);
        tcpStream.expires_after(options.connectTimeout);
        beast::error_code ec;
        auto endpoints = co_await resolve(url, ec);
        if (ec) co_return ec;
        std::tie(ec, std::ignore) = co_await tcpStream.async_connect(endpoints, kNoThrow);
        if (ec) co_return ec;

        auto& tlsStream = socket->ws.next_layer();
        // The server name travels in the first TLS message, so it must be set before the
        // handshake. The call returns 0 on failure, and the reason is then in OpenSSL's error
        // queue.
        if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), url.host.c_str())) {
            co_return beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
        }
        // verify_peer alone accepts a valid certificate of any host; this also ties it to the
        // URL's host.
        tlsStream.set_verify_callback(asio::ssl::host_name_verification(url.host));
        std::tie(ec) = co_await tlsStream.async_handshake(asio::ssl::stream_base::client, kNoThrow);
        if (ec) co_return ec;
        std::tie(ec) = co_await socket->ws.async_handshake(url.authority(), url.target(), kNoThrow);
        if (ec) co_return ec;
        // The connect deadline would otherwise stay in force and cut off a quiet but healthy
        // connection during a later read.
        tcpStream.expires_never();
        co_return ec;
    }

    asio::awaitable<void> readLoop(std::shared_ptr<Socket> socket) {
        // The loop runs detached and may outlast the engine object, so it holds Impl itself.
        auto keepAlive = shared_from_this();
        beast::flat_buffer buffer;
        for (;;) {
            auto [ec, size] = co_await socket->ws.async_read(buffer, kNoThrow);
            if (ec) {
                if (current != socket) co_return;  // a socket replaced by a newer connect ends unseen
                // After our own close or abort the read may end with some other error than closed;
                // the flag makes that a disconnection as well.
                if (ec == websocket::error::closed || socket->closing) {
                    Log::debug("", "webSocket didClose");
                    clearSession(std::nullopt);
                } else {
                    Log::debug("", "WebSocket error " + ec.message());
                    clearSession(ec.message());
                }
                co_return;
            }
            // Binary messages are only logged, never delivered.
            if (socket->ws.got_text()) {
                std::string text = beast::buffers_to_string(buffer.data());
                logPayload("WebSocket received " + redaction::maskBody(text));
                deliver(text);
            } else {
                logPayload("WebSocket received null");
            }
            // async_read appends to the buffer, so a message left in it would be prefixed to the
            // next one.
            buffer.consume(size);
        }
    }

    // Sends queued texts one at a time (one write may be under way), then the close if asked for.
    asio::awaitable<void> writeLoop(std::shared_ptr<Socket> socket) {
        auto keepAlive = shared_from_this();
        socket->writing = true;
        while (!socket->outbox.empty()) {
            // The text moves into a local because asio::buffer only refers to it, and it must live
            // until the write completes.
            std::string text = std::move(socket->outbox.front());
            socket->outbox.pop_front();
            socket->ws.text(true);
            auto [ec, size] = co_await socket->ws.async_write(asio::buffer(text), kNoThrow);
            if (ec) {
                logPayload("send " + redaction::maskBody(text) + " error: " + ec.message());
                // After a failed write the remaining texts are dropped, which also ends the loop.
                socket->outbox.clear();
            }
        }
        if (socket->closeRequested && !socket->closing) {
            // Set before the close starts, because readLoop can see the connection end while this
            // coroutine is still waiting.
            socket->closing = true;
            co_await socket->ws.async_close(websocket::close_code::normal, kNoThrow);
        }
        socket->writing = false;
    }

    void startWriting(const std::shared_ptr<Socket>& socket) {
        if (!socket->writing) asio::co_spawn(executor, writeLoop(socket), asio::detached);
    }
};

PlatformWebSocketEngine::PlatformWebSocketEngine(boost::asio::any_io_executor executor, std::string address)
    : PlatformWebSocketEngine(std::move(executor), std::move(address), Options{}) {}

PlatformWebSocketEngine::PlatformWebSocketEngine(boost::asio::any_io_executor executor, std::string address,
                                                 Options options)
    : impl_(std::make_shared<Impl>(std::move(executor), std::move(address), std::move(options))) {}

PlatformWebSocketEngine::~PlatformWebSocketEngine() {
    // Posted because current may be touched only on the executor; the captured pointer keeps Impl
    // alive until then. The abort makes a pending read fail, so readLoop ends and releases its
    // hold.
    asio::post(impl_->executor, [impl = impl_] {
        if (impl->current) impl->current->abort();
    });
}

const std::string& PlatformWebSocketEngine::address() const { return impl_->address; }

WebSocketState PlatformWebSocketEngine::state() const { return impl_->state(); }

// The caller owns the subscription. It receives only texts that arrive after this call.
std::shared_ptr<WebSocketMessages> PlatformWebSocketEngine::messages() {
    auto subscription = std::make_shared<Subscription>();
    impl_->subscribers.push_back(subscription);
    return subscription;
}

boost::asio::awaitable<WebSocketCallResult> PlatformWebSocketEngine::connect() {
    // The local copy keeps Impl alive if the engine is destroyed while this coroutine is
    // suspended.
    auto impl = impl_;
    WebSocketCallResult result;
    if (std::holds_alternative<WebSocketConnected>(impl->state())) co_return result;

    auto url = Url::parse(impl->address);
    // Checked before any socket is touched, so a refused address leaves state and current as they
    // were.
    if (!url || url->scheme != "wss") {
        result.status = WebSocketCallStatus::InvalidAddress;
        result.message = url ? "Only wss addresses are allowed" : "Invalid address";
        co_return result;
    }
    auto socket = std::make_shared<Socket>(impl->executor, impl->tls);
    // The older attempt is aborted and loses its place as current; when its own open returns, the
    // comparison below tells it so.
    if (impl->current) impl->current->abort();
    impl->current = socket;

    beast::error_code ec = co_await impl->open(socket, *url);
    // Another connect may have taken over during the wait. This call must then leave state and
    // current alone, since they belong to the newer socket.
    if (impl->current != socket) {
        result.status = WebSocketCallStatus::Failed;
        result.message = "Replaced by a newer connection";
        co_return result;
    }
    if (!ec) {
        Log::debug("", "webSocket didOpen");
        // Set before the read loop starts; the other way round, a connection that ends at once
        // could be marked as connected afterwards.
        impl->setState(WebSocketConnected{});
        asio::co_spawn(impl->executor, impl->readLoop(socket), asio::detached);
        co_return result;
    }
    if (ec == beast::error::timeout) {
        // The state stays as it was; the half-open connection is dropped.
        socket->abort();
        impl->current.reset();
        result.status = WebSocketCallStatus::TimedOut;
        co_return result;
    }
    Log::debug("", "WebSocket error " + ec.message());
    impl->clearSession(ec.message());
    result.status = WebSocketCallStatus::Failed;
    result.message = ec.message();
    co_return result;
}

boost::asio::awaitable<WebSocketCallResult> PlatformWebSocketEngine::disconnect() {
    auto impl = impl_;
    WebSocketCallResult result;
    auto socket = impl->current;
    if (!socket) co_return result;
    // Set before startWriting, so that either a new or an already running writeLoop finds it once
    // the outbox is empty.
    socket->closeRequested = true;
    impl->startWriting(socket);
    auto deadline = SteadyClock::now() + impl->options.disconnectTimeout;
    // Normally readLoop ends this wait by clearing the state when the close completes; a newer
    // connect ends it too. The deadline also covers the sending of texts still queued.
    bool closed = co_await impl->stateChanged.waitUntil(
        [&] { return !std::holds_alternative<WebSocketConnected>(impl->state()) || impl->current != socket; }, deadline);
    if (!closed) {
        socket->abort();  // the peer never answered the close: drop the connection
        result.status = WebSocketCallStatus::TimedOut;
    }
    co_return result;
}

boost::asio::awaitable<void> PlatformWebSocketEngine::send(std::string text) {
    auto socket = impl_->current;
    // Without a socket, or once a disconnect was asked for, the text is dropped silently; the
    // caller gets no error.
    if (!socket || socket->closeRequested) co_return;
    socket->outbox.push_back(std::move(text));
    impl_->startWriting(socket);
}

}  // namespace tazu::core

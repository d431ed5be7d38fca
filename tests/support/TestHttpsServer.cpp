/*
 * Serves scripted replies over TLS on a local port and records the requests it reads. Each
 * connection runs one coroutine that, after the handshake, repeats the same round: read a request,
 * record it, pick the handler for its path, then act on the reply's mode. Handlers, the request
 * listener and the record are shared between the test's thread and the connections, so they are
 * touched only under the mutex. Test code is called with that mutex released, so it may call back
 * into the server.
 */
#include "tests/support/TestHttpsServer.h"

#include "tests/support/LocalTlsListener.h"

// GCC 12 takes Asio's recycling allocator of coroutine frames for a mismatched new/delete pair
// once the frame functions are inlined; the pair does match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http.hpp>

namespace tazu::test {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Stream = asio::ssl::stream<tcp::socket>;

// The sizes are compared first, so the second string is not read past its end. The casts matter
// because tolower is undefined for negative char values.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

ScriptedReply withType(std::string type, std::string body, int status) {
    ScriptedReply reply;
    reply.status = status;
    reply.headers = {{"Content-Type", std::move(type)}};
    reply.body = std::move(body);
    return reply;
}

ScriptedReply ofMode(ScriptedReply::Mode mode) {
    ScriptedReply reply;
    reply.mode = mode;
    return reply;
}

}  // namespace

// For a repeated header this gives the first value; headerValues gives all of them in wire order.
std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    auto values = headerValues(name);
    if (values.empty()) return std::nullopt;
    return values.front();
}

std::vector<std::string> RecordedRequest::headerValues(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& h : headers) {
        if (equalsIgnoringCase(h.name, name)) values.push_back(h.value);
    }
    return values;
}

ScriptedReply ScriptedReply::json(std::string body, int status) {
    return withType("application/json", std::move(body), status);
}
ScriptedReply ScriptedReply::html(std::string body, int status) {
    return withType("text/html; charset=utf-8", std::move(body), status);
}
ScriptedReply ScriptedReply::redirect(int status, std::string location) {
    ScriptedReply reply;
    reply.status = status;
    reply.headers = {{"Location", std::move(location)}};
    return reply;
}
ScriptedReply ScriptedReply::hold() { return ofMode(Mode::Hold); }
// Sets only the type; serve adds a length for a body that it never sends.
ScriptedReply ScriptedReply::headersThenHold() {
    ScriptedReply reply = ofMode(Mode::HeadersThenHold);
    reply.headers = {{"Content-Type", "application/json"}};
    return reply;
}
ScriptedReply ScriptedReply::close() { return ofMode(Mode::Close); }
// The reply is shared: the test fills it in while serve polls it.
ScriptedReply ScriptedReply::waitFor(std::shared_ptr<LaterReply> later) {
    ScriptedReply reply = ofMode(Mode::Later);
    reply.later = std::move(later);
    return reply;
}

// The listener's callback captures this object's address, so the object must stay in place;
// TestHttpsServer keeps it behind a pointer.
struct TestHttpsServer::Impl {
    Impl(const TestCertificates& certificates, std::uint16_t port)
        : listener(certificates, [this](tcp::socket socket) { return serve(std::move(socket)); }, port) {}

    // Handler and listener are copied under the lock and called after it is released. A handler
    // that asks for requestCount would otherwise lock the same mutex twice. The request is
    // recorded first, so such a count includes the current one.
    ScriptedReply replyTo(const RecordedRequest& request) {
        Handler handler;
        std::function<void(const RecordedRequest&)> notify;
        {
            std::lock_guard lock(mutex);
            recorded.push_back(request);
            auto it = handlers.find(request.path);
            if (it != handlers.end()) handler = it->second;
            notify = requestListener;
        }
        // The handler was already looked up, so one that the listener registers now applies from
        // the next request on.
        if (notify) notify(request);
        if (!handler) return withType("text/plain", "not found", 404);
        return handler(request);
    }

    // Reads one request as it came over the wire, header order and repeats included (a parsed
    // header map would regroup them). Bodies come with Content-Length, as the client sends them.
    static asio::awaitable<std::optional<RecordedRequest>> readRequest(Stream& stream, std::string& buffer) {
        auto [headError, headSize] =
            co_await asio::async_read_until(stream, asio::dynamic_buffer(buffer), "\r\n\r\n", asio::as_tuple(asio::use_awaitable));
        // A client that closes between requests ends up here too, and serve then drops the
        // connection.
        if (headError) co_return std::nullopt;
        std::string head = buffer.substr(0, headSize);
        // The read may have gone past the blank line; what follows stays in the buffer as the
        // start of the body.
        buffer.erase(0, headSize);

        RecordedRequest request;
        std::size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        // "GET /a?b=1 HTTP/1.1" has blanks at 3 and 10, so the target is the 6 characters
        // "/a?b=1", the path "/a" and the query "b=1". Without a question mark the path is the
        // whole target.
        auto firstBlank = requestLine.find(' ');
        auto secondBlank = requestLine.find(' ', firstBlank + 1);
        request.method = requestLine.substr(0, firstBlank);
        request.target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
        auto q = request.target.find('?');
        request.path = request.target.substr(0, q);
        if (q != std::string::npos) request.query = request.target.substr(q + 1);
        // The head ends with an empty line, so each search finds a line end; that last empty line
        // is skipped below.
        for (std::size_t start = lineEnd + 2; start < head.size();) {
            auto end = head.find("\r\n", start);
            std::string line = head.substr(start, end - start);
            start = end + 2;
            auto colon = line.find(':');
            if (line.empty() || colon == std::string::npos) continue;
            auto value = line.substr(colon + 1);
            // For a value of blanks only the search gives npos, and erase then clears it all.
            value.erase(0, value.find_first_not_of(' '));
            request.headers.push_back({line.substr(0, colon), value});
        }
        std::size_t length = std::stoul(request.header("Content-Length").value_or("0"));
        // Part of the body may have come with the head: of 10 bytes with 4 buffered, 6 are still
        // to be read.
        if (buffer.size() < length) {
            auto [bodyError, n] = co_await asio::async_read(stream, asio::dynamic_buffer(buffer),
                                                            asio::transfer_exactly(length - buffer.size()),
                                                            asio::as_tuple(asio::use_awaitable));
            if (bodyError) co_return std::nullopt;
        }
        request.body = buffer.substr(0, length);
        // Bytes beyond this body belong to the next request on the connection and stay buffered.
        buffer.erase(0, length);
        co_return request;
    }

    asio::awaitable<void> serve(tcp::socket socket) {
        Stream stream(std::move(socket), listener.tls());
        asio::steady_timer never(listener.io(), asio::steady_timer::time_point::max());  // holds a connection until shutdown
        // Errors come back as values here and below, so a failed handshake or a vanished client
        // ends the coroutine without an exception.
        auto [handshakeError] = co_await stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
        if (handshakeError) co_return;
        // Lives as long as the connection, since one read can bring in the start of the next
        // request.
        std::string buffer;
        for (;;) {
            auto request = co_await readRequest(stream, buffer);
            if (!request) co_return;
            bool keepAlive = request->header("Connection").value_or("") != "close";
            ScriptedReply reply = replyTo(*request);
            // The test gives the reply from its own thread; other connections are served meanwhile.
            while (reply.mode == ScriptedReply::Mode::Later) {
                if (auto given = reply.later->poll()) {
                    // The given reply may have any mode, even Later again, so the loop tests it
                    // once more.
                    reply = std::move(*given);
                    continue;
                }
                asio::steady_timer pause(listener.io(), std::chrono::milliseconds(2));
                co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
            }
            // Returning destroys the stream and closes the socket, so the client sees the
            // connection end without an HTTP answer.
            if (reply.mode == ScriptedReply::Mode::Close) co_return;
            if (reply.mode == ScriptedReply::Mode::Hold) {
                co_await never.async_wait(asio::as_tuple(asio::use_awaitable));
                co_return;
            }
            http::response<http::string_body> answer{static_cast<http::status>(reply.status), 11};
            // insert keeps repeated names as separate fields, where set would replace the earlier
            // one.
            for (const auto& h : reply.headers) answer.insert(h.name, h.value);
            answer.body() = reply.body;
            answer.keep_alive(keepAlive);
            if (reply.mode == ScriptedReply::Mode::HeadersThenHold) {
                // Promises 1000 bytes that never follow, so the client gets the headers and goes
                // on waiting for the body.
                answer.content_length(1000);
                http::response_serializer<http::string_body> serializer(answer);
                auto [writeError, w] = co_await http::async_write_header(stream, serializer, asio::as_tuple(asio::use_awaitable));
                if (!writeError) co_await never.async_wait(asio::as_tuple(asio::use_awaitable));
                co_return;
            }
            // Derives Content-Length from the body, so it must come after the body is set. On a
            // connection that stays open, the client needs it to find the end of the answer.
            answer.prepare_payload();
            // One buffer, so head and body leave together rather than as two small records.
            std::ostringstream head;
            head << answer.base();
            std::string wire = std::move(head).str();
            wire.append(answer.body());
            auto [writeError, w] =
                co_await asio::async_write(stream, asio::buffer(wire), asio::as_tuple(asio::use_awaitable));
            if (writeError || !keepAlive) co_return;
        }
    }

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::function<void(const RecordedRequest&)> requestListener;
    std::vector<RecordedRequest> recorded;
    LocalTlsListener listener;  // last: stops before what its connections use
};

TestHttpsServer::TestHttpsServer(const TestCertificates& certificates, std::uint16_t port)
    : impl_(std::make_unique<Impl>(certificates, port)) {}
TestHttpsServer::~TestHttpsServer() = default;

std::uint16_t TestHttpsServer::port() const { return impl_->listener.port(); }

// Registering a path again replaces its handler from the next request on, also while connections
// are open. The path is matched exactly and without the query.
void TestHttpsServer::on(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void TestHttpsServer::on(const std::string& path, ScriptedReply reply) {
    on(path, [reply](const RecordedRequest&) { return reply; });
}

// The last reply repeats: with three replies, requests 1 to 4 get indexes 0, 1, 2 and 2. The list
// must not be empty, as size() - 1 would wrap around.
void TestHttpsServer::onSequence(const std::string& path, std::vector<ScriptedReply> replies) {
    // The counter is shared because replyTo copies the handler for each request; a counter held by
    // value would start from 0 in every copy.
    auto next = std::make_shared<std::size_t>(0);
    on(path, [replies = std::move(replies), next](const RecordedRequest&) {
        auto index = std::min(*next, replies.size() - 1);
        ++*next;
        return replies[index];
    });
}

// There is one listener at a time: a new one replaces the old, and an empty function turns
// notification off. It runs before the reply is made.
void TestHttpsServer::onRequestReceived(std::function<void(const RecordedRequest&)> listener) {
    std::lock_guard lock(impl_->mutex);
    impl_->requestListener = std::move(listener);
}

// Returns a copy, which the test can walk through while more requests come in.
std::vector<RecordedRequest> TestHttpsServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

std::size_t TestHttpsServer::requestCount(const std::string& path) const {
    // requests() has released the lock by the time the counting starts.
    auto all = requests();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [&](const RecordedRequest& r) { return r.path == path; }));
}

core::CurlTransport::Options TestHttpsServer::transportOptions() const {
    core::CurlTransport::Options options;
    // This is the shared authority whatever certificates the server was given, so a client with
    // these options refuses a server built on untrusted().
    options.caPem = TestCertificates::shared().caPem;
    options.connectTo.push_back({"", std::nullopt, "127.0.0.1", port()});
    return options;
}

}  // namespace tazu::test

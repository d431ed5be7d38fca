#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/network/transport/CurlTransport.h"
#include "TazuCore/network/transport/HttpMessage.h"
#include "tests/support/TestCertificates.h"

namespace tazu::test {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;
    std::string query;
    core::HttpHeaders headers;
    std::string body;

    std::optional<std::string> header(const std::string& name) const;
    // Every value of a header, in the order received.
    std::vector<std::string> headerValues(const std::string& name) const;
};

class LaterReply;

// What the server does with one request.
struct ScriptedReply {
    enum class Mode {
        Answer,           // status, headers and body
        Hold,             // read the request and never answer
        HeadersThenHold,  // answer the status line and headers, then never send the body
        Close,            // close the connection without an answer
        Later,            // wait, the connection open, for the reply `later` is given
    };

    int status = 200;
    core::HttpHeaders headers;
    std::string body;
    Mode mode = Mode::Answer;
    std::shared_ptr<LaterReply> later;

    static ScriptedReply json(std::string body, int status = 200);
    static ScriptedReply html(std::string body, int status = 200);
    static ScriptedReply redirect(int status, std::string location);
    static ScriptedReply hold();
    static ScriptedReply headersThenHold();
    static ScriptedReply close();
    static ScriptedReply waitFor(std::shared_ptr<LaterReply> later);
};

// A reply that the test gives while a request waits for it (ScriptedReply::waitFor): the
// request stays out, as one the provider has not answered yet, until `give`.
class LaterReply {
public:
    void give(ScriptedReply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    // Whether a request has come to wait for it.
    bool awaited() const {
        std::lock_guard lock(mutex_);
        return awaited_;
    }
    // For the server: the reply once given.
    std::optional<ScriptedReply> poll() {
        std::lock_guard lock(mutex_);
        awaited_ = true;
        return reply_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<ScriptedReply> reply_;
    bool awaited_ = false;
};

// A real HTTP/1.1 server over TLS on 127.0.0.1 with an ephemeral port (or the one given), for the
// whole life of the object. Answers are scripted per path; every request is recorded. Its certificate is signed by
// the test authority and names the production-like test hosts, so clients reach it through
// `transportOptions()` with verification on.
class TestHttpsServer {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    explicit TestHttpsServer(const TestCertificates& certificates = TestCertificates::shared(), std::uint16_t port = 0);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    std::uint16_t port() const;

    // Paths compare without the query; unknown paths get 404.
    void on(const std::string& path, Handler handler);
    void on(const std::string& path, ScriptedReply reply);
    // Answers in turn; the last one repeats.
    void onSequence(const std::string& path, std::vector<ScriptedReply> replies);

    // Called on the server's thread for every request, after it is recorded.
    void onRequestReceived(std::function<void(const RecordedRequest&)> listener);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount(const std::string& path) const;

    // Trust the test authority and send every host to this server.
    core::CurlTransport::Options transportOptions() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tazu::test

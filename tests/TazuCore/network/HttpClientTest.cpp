/*
 * Drives HttpClient against a scripted transport and checks which requests leave, in what order
 * the pipeline steps run and how a call ends. A call passes the request hooks, then one or more
 * sends with an observer notice for each, then the response hooks. The fake transport supplies the
 * answers and records what was sent, while TracingHook writes the steps into one shared list. The
 * fixture runs each call to its end on its own io_context.
 */
#include "TazuCore/network/HttpClient.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "tests/support/FakeHttpTransport.h"
#include "tests/support/RunCoroutine.h"

namespace tazu::core {
namespace {

using test::FakeHttpTransport;

// The parse result is dereferenced unchecked, so pass only text that Url::parse accepts.
HttpRequest postTo(const std::string& url) {
    return HttpRequest{HttpMethod::Post, *Url::parse(url), {{"Content-Type", "application/json"}}, R"({"a":1})"};
}

HttpResponse redirect(int status, const std::string& location) {
    return HttpResponse{status, {{"Location", location}}, "moved"};
}

// Writes its name into a shared trace, and fails the call when told to.
class TracingHook final : public RequestHook, public ResponseHook, public ExchangeObserver {
public:
    // Keeps a reference to the trace, so the vector must outlive the hook and the pipeline that
    // holds it.
    TracingHook(std::string name, std::vector<std::string>& trace, bool fail = false)
        : name_(std::move(name)), trace_(trace), fail_(fail) {}

    // Writes its entry before it decides the outcome, so a hook that fails still shows up in the
    // trace.
    std::optional<HttpFailure> onRequest(HttpRequest& request) const override {
        trace_.push_back(name_ + " " + request.url.encodedPath);
        return failure();
    }
    std::optional<HttpFailure> onResponse(const HttpRequest& request, HttpResponse&) const override {
        trace_.push_back(name_ + " " + request.url.encodedPath);
        return failure();
    }
    // Adds the status to the path, or "failed" when there is no response to read a status from.
    // This tells hops apart, as in "seen /v2/status 302".
    void onExchange(const HttpRequest& request, const HttpResult& result) const override {
        trace_.push_back(name_ + " " + request.url.encodedPath + " " +
                         (result.isSuccess() ? std::to_string(result.response().status) : "failed"));
    }

private:
    // nullopt lets the call go on; a failure ends it with this kind, which the test for failing
    // hooks looks for.
    std::optional<HttpFailure> failure() const {
        if (!fail_) return std::nullopt;
        return HttpFailure{HttpFailureKind::SessionNotInitialized, "Session not initialized", {}};
    }

    std::string name_;
    // Shared between hooks, so the position of an entry shows the order across all of them and not
    // just within one.
    std::vector<std::string>& trace_;
    bool fail_;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The client is taken by reference and used while the coroutine runs. A temporary client is
    // fine, because it lives until the full call expression has returned its result.
    HttpResult send(const HttpClient& client, HttpRequest request) {
        return test::runCoroutine(io, client.send(std::move(request)));
    }

    boost::asio::io_context io;
};

TEST_F(HttpClientTest, FollowsSameHostRedirectsWithTheSameMethodAndBodyAndReturnsRefusedOnes) {
    struct Row {
        HttpResponse first;
        std::size_t expectedSends;
        int expectedStatus;
        std::string expectedLastUrl;
    };
    // The relative "moved" replaces the last path segment, so /v2/card/sale leads to
    // /v2/card/moved. Even a 302 or 303 must repeat the POST with its body. A change to plain
    // http, another host or a missing Location is not followed: one send, and the caller receives
    // the 3xx response.
    std::vector<Row> rows{
        {redirect(302, "/v2/moved"), 2, 200, "https://api.example.test/v2/moved"},
        {redirect(303, "https://api.example.test/v2/moved?x=1"), 2, 200, "https://api.example.test/v2/moved?x=1"},
        {redirect(308, "moved"), 2, 200, "https://api.example.test/v2/card/moved"},
        {redirect(301, "http://api.example.test/v2/moved"), 1, 301, "https://api.example.test/v2/card/sale"},
        {redirect(302, "https://other.example.test/v2/moved"), 1, 302, "https://api.example.test/v2/card/sale"},
        {HttpResponse{302, {}, ""}, 1, 302, "https://api.example.test/v2/card/sale"},
    };
    for (const auto& row : rows) {
        // Two answers are queued in every row, so a redirect followed by mistake would show as a
        // second send and status 200.
        auto transport = std::make_shared<FakeHttpTransport>(std::vector<HttpResult>{row.first, test::jsonResponse("{}")});
        HttpClient client(transport, HttpPipeline{});
        auto result = send(client, postTo("https://api.example.test/v2/card/sale"));
        // A refused redirect still counts as success here, since a response did arrive.
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(result.response().status, row.expectedStatus);
        ASSERT_EQ(transport->sent().size(), row.expectedSends);
        // The last recorded request is the redirected one where a redirect was followed and the
        // first one elsewhere, so method, body and header are checked in both cases.
        const auto& last = transport->sent().back();
        EXPECT_EQ(last.url.toString(), row.expectedLastUrl);
        EXPECT_EQ(last.method, HttpMethod::Post);
        EXPECT_EQ(last.body, R"({"a":1})");
        EXPECT_EQ(last.header("Content-Type"), "application/json");
    }
}

TEST_F(HttpClientTest, ARedirectLoopEndsAsAFailure) {
    auto transport = std::make_shared<FakeHttpTransport>(std::vector<HttpResult>{redirect(302, "/v2/loop")});
    // The limit of 3 counts followed redirects: the first send plus three more makes 4, and the
    // redirect in the fourth answer turns into the failure.
    HttpClient client(transport, HttpPipeline{}, HttpClientConfig{{}, 3});
    auto result = send(client, postTo("https://api.example.test/v2/loop"));
    ASSERT_FALSE(result.isSuccess());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::TooManyRedirects);
    EXPECT_EQ(transport->sent().size(), 4u);
}

TEST_F(HttpClientTest, PlainHttpIsNeverSent) {
    auto transport = std::make_shared<FakeHttpTransport>(std::vector<HttpResult>{test::jsonResponse("{}")});
    HttpClient client(transport, HttpPipeline{});
    // The ftp address shows that schemes other than http are refused too. An answer is queued, so
    // a request that slipped through would be visible as a success and in sent().
    for (const char* url : {"http://api.example.test/v2/init", "ftp://api.example.test/v2/init"}) {
        auto result = send(client, postTo(url));
        ASSERT_FALSE(result.isSuccess());
        EXPECT_EQ(result.failure().kind, HttpFailureKind::InvalidRequest);
    }
    EXPECT_TRUE(transport->sent().empty());
}

TEST_F(HttpClientTest, StepsRunInTheirOrderAndTheObserverSeesEveryHop) {
    std::vector<std::string> trace;
    HttpPipeline pipeline;
    // The hooks are added in a different order from the one in which they must run, so the trace
    // shows that the kind of step decides the order and not the order of adding.
    pipeline.addBodyStep(std::make_shared<TracingHook>("body", trace))
        .addRawBodyStep(std::make_shared<TracingHook>("raw", trace))
        .addValueStep(std::make_shared<TracingHook>("value", trace))
        .addObserver(std::make_shared<TracingHook>("seen", trace))
        .addUrlStep(std::make_shared<TracingHook>("url", trace));
    auto transport = std::make_shared<FakeHttpTransport>(
        std::vector<HttpResult>{redirect(302, "/v2/moved"), test::jsonResponse("{}")});
    HttpClient client(transport, std::move(pipeline));
    ASSERT_TRUE(send(client, postTo("https://api.example.test/v2/status")).isSuccess());
    // Request steps run once, before the first send, and are not repeated for the redirect. The
    // observer sees both hops, and the response steps run once on the final answer, with the
    // redirected path.
    EXPECT_EQ(trace, (std::vector<std::string>{"url /v2/status", "body /v2/status", "seen /v2/status 302",
                                               "seen /v2/moved 200", "raw /v2/moved", "value /v2/moved"}));
}

TEST_F(HttpClientTest, AFailingRequestHookSendsNothingAndAFailingResponseHookEndsTheCall) {
    std::vector<std::string> trace;
    auto transport = std::make_shared<FakeHttpTransport>(std::vector<HttpResult>{test::jsonResponse("{}")});

    HttpPipeline refusing;
    // The first hook fails, so neither the body hook nor the transport may be reached, and the
    // trace holds a single entry.
    refusing.addUrlStep(std::make_shared<TracingHook>("url", trace, true))
        .addBodyStep(std::make_shared<TracingHook>("body", trace));
    auto refused = send(HttpClient(transport, std::move(refusing)), postTo("https://api.example.test/v2/status"));
    ASSERT_FALSE(refused.isSuccess());
    EXPECT_EQ(refused.failure().kind, HttpFailureKind::SessionNotInitialized);
    // Has to be checked before the second client runs, because both use the same transport.
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_EQ(trace, std::vector<std::string>{"url /v2/status"});

    HttpPipeline rejecting;
    rejecting.addRawBodyStep(std::make_shared<TracingHook>("raw", trace, true))
        .addValueStep(std::make_shared<TracingHook>("value", trace));
    auto rejected = send(HttpClient(transport, std::move(rejecting)), postTo("https://api.example.test/v2/status"));
    EXPECT_FALSE(rejected.isSuccess());
    // The trace still holds the entry of the first half, so the last one is checked: a value step
    // that ran after the failure would have replaced it.
    EXPECT_EQ(trace.back(), "raw /v2/status");
}

}  // namespace
}  // namespace tazu::core

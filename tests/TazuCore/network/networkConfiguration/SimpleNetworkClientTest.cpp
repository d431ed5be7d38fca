#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"

#include <gtest/gtest.h>

#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>

#include "TazuCore/network/HttpFailureException.h"
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakePathMonitor.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::ScriptedReply;

class SimpleNetworkClientTest : public ::testing::Test {
protected:
    SimpleNetworkClient formClient(std::shared_ptr<const HttpTransport> transport) {
        return SimpleNetworkClient(defaultExternalClientConfig(std::move(transport), false), connectivity,
                                   [this](std::chrono::milliseconds d) -> boost::asio::awaitable<void> {
                                       waits.push_back(d);
                                       co_return;
                                   });
    }

    Response<std::string> submit(const SimpleNetworkClient& client, const std::string& url,
                             OrderedMap<std::string, std::string> fields, boost::asio::cancellation_slot slot = {}) {
        return test::runCoroutine(io, client.submitForm(url, std::move(fields)), slot);
    }

    boost::asio::io_context io;
    test::FakePathMonitor::Probe probe;
    std::shared_ptr<ConnectivityStatus> connectivity =
        std::make_shared<ConnectivityStatus>(std::make_unique<test::FakePathMonitor>(probe));
    std::vector<std::chrono::milliseconds> waits;
};

TEST_F(SimpleNetworkClientTest, PostsTheFieldsInOrderToTheWholeAddressAndReturnsTheAnswer) {
    test::TestHttpsServer server;
    server.on("/pay", ScriptedReply::html("<html>challenge</html>"));
    auto client = formClient(std::make_shared<CurlTransport>(server.transportOptions()));

    auto result = submit(client, "https://acs.example.test/pay?session=7",
                         {{"MD", "B"}, {"TermUrl", "https://shop.example.test/return?a=1"}, {"PaReq", "A+/="}});
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.data(), "<html>challenge</html>");

    auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/pay?session=7");
    EXPECT_EQ(seen.header("Host"), "acs.example.test");
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(seen.body, "MD=B&TermUrl=https%3A%2F%2Fshop.example.test%2Freturn%3Fa%3D1&PaReq=A%2B%2F%3D");
    for (const auto& h : seen.headers) EXPECT_NE(h.name.rfind("X-", 0), 0u) << h.name;

    ASSERT_TRUE(submit(client, "https://acs.example.test/pay", {}).isSuccess());
    EXPECT_EQ(server.requests().at(1).body, "");
}

// An answer with an error status is the server's own error page, not the page posted to: the
// post fails as a broken exchange does (tried again while offline). Any other answer, a redirect
// that is not followed among them, is the page.
TEST_F(SimpleNetworkClientTest, AnAnswerWithAnErrorStatusIsAFailedPost) {
    const auto html = [](int status, std::string body, HttpHeaders headers = {}) {
        headers.insert(headers.begin(), {"Content-Type", "text/html"});
        return HttpResult(HttpResponse{status, std::move(headers), std::move(body)});
    };
    struct Row {
        std::string name;
        PathStatus connectivity;
        std::vector<HttpResult> script;
        std::size_t expectedAttempts;
        std::string expectedPage = "";
        std::string expectedException = "";
        std::string expectedMessage = "";
    };
    const std::vector<Row> rows{
        {"200", PathStatus::Satisfied, {html(200, "<html>page</html>")}, 1, "<html>page</html>"},
        {"204", PathStatus::Satisfied, {html(204, "")}, 1, ""},
        {"a redirect to http, not followed", PathStatus::Satisfied,
         {html(302, "<html>moved</html>", {{"Location", "http://acs.example.test/plain"}})}, 1, "<html>moved</html>"},
        {"399", PathStatus::Satisfied, {html(399, "<html>odd</html>")}, 1, "<html>odd</html>"},
        {"400", PathStatus::Satisfied, {html(400, "<html>bad</html>")}, 1, "", "NetworkException",
         "The page answered with HTTP status 400"},
        {"404", PathStatus::Satisfied, {html(404, "<html>not here</html>")}, 1, "", "NetworkException",
         "The page answered with HTTP status 404"},
        {"500", PathStatus::Satisfied, {html(500, "<html>challenge</html>")}, 1, "", "NetworkException",
         "The page answered with HTTP status 500"},
        {"503 without a body", PathStatus::Satisfied, {html(503, "")}, 1, "", "NetworkException",
         "The page answered with HTTP status 503"},
        {"a followed redirect to a 500", PathStatus::Satisfied,
         {html(302, "", {{"Location", "https://acs.example.test/next"}}), html(500, "<html>error</html>")}, 2, "",
         "NetworkException", "The page answered with HTTP status 500"},
        {"500 while offline", PathStatus::Unsatisfied, {html(500, "<html>challenge</html>")}, 8, "",
         "NetworkIsNotAvailableException", "Network is not available for http request"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        waits.clear();
        test::report(probe, row.connectivity);
        auto transport = std::make_shared<test::FakeHttpTransport>(row.script);
        auto result = submit(formClient(transport), "https://acs.example.test/pay", {{"MD", "B"}});
        EXPECT_EQ(transport->sent().size(), row.expectedAttempts);
        if (row.expectedException.empty()) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.data(), row.expectedPage);
            continue;
        }
        ASSERT_TRUE(result.isError());
        EXPECT_EQ(result.error().exception()->simpleName(), row.expectedException);
        EXPECT_EQ(result.error().message(), row.expectedMessage);
        if (row.expectedException == "NetworkException") {
            auto cause = std::dynamic_pointer_cast<const HttpFailureException>(result.error().exception()->cause());
            ASSERT_TRUE(cause);
            EXPECT_EQ(cause->kind(), HttpFailureKind::ErrorStatus);
        }
    }
}

TEST_F(SimpleNetworkClientTest, OnlyHttpsAddressesAreEverPostedToAndARefusalIsNotRetried) {
    test::report(probe, PathStatus::Unsatisfied);
    auto transport = std::make_shared<test::FakeHttpTransport>(std::vector<HttpResult>{test::jsonResponse("{}")});
    auto client = formClient(transport);
    for (const char* url : {"http://acs.example.test/pay", "acs.example.test/pay", "javascript:alert(1)", "",
                            "https://acs.example.test/pa y"}) {
        auto result = submit(client, url, {{"MD", "B"}});
        ASSERT_TRUE(result.isError()) << url;
        EXPECT_EQ(result.error().exception()->simpleName(), "NetworkException") << url;
        auto cause = std::dynamic_pointer_cast<const HttpFailureException>(result.error().exception()->cause());
        ASSERT_TRUE(cause) << url;
        EXPECT_EQ(cause->kind(), HttpFailureKind::InvalidRequest) << url;
    }
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_TRUE(waits.empty());
}

TEST_F(SimpleNetworkClientTest, TriesAgainEveryFiveSecondsWhileOfflineUpToEightAttempts) {
    const HttpResult broken = test::connectFailure();
    const HttpResult timeout = HttpFailure{HttpFailureKind::RequestTimeout, "timed out", {}};
    const HttpResult page = HttpResponse{200, {{"Content-Type", "text/html"}}, "<html/>"};
    struct Row {
        std::string name;
        PathStatus connectivity;
        std::vector<HttpResult> script;
        std::size_t expectedAttempts;
        bool expectedSuccess;
        std::string expectedException = "";
        std::string expectedMessage = "";
    };
    std::vector<Row> rows{
        {"unreachable network", PathStatus::Unsatisfied, {broken}, 8, false, "NetworkIsNotAvailableException",
         "Network is not available for http request"},
        {"third attempt succeeds", PathStatus::Unsatisfied, {broken, broken, page}, 3, true},
        {"failure while online", PathStatus::Satisfied, {broken}, 1, false, "NetworkException", "Could not connect"},
        // A form post has no time-out rule of its own: offline, its time-out is retried too.
        {"time-out while offline", PathStatus::Unsatisfied, {timeout}, 8, false, "NetworkIsNotAvailableException",
         "Network is not available for http request"},
        {"time-out while online", PathStatus::Satisfied, {timeout}, 1, false, "NetworkException", "timed out"},
    };
    for (const auto& row : rows) {
        waits.clear();
        test::report(probe, row.connectivity);
        auto transport = std::make_shared<test::FakeHttpTransport>(row.script);
        auto result = submit(formClient(transport), "https://acs.example.test/pay", {{"MD", "B"}});
        EXPECT_EQ(transport->sent().size(), row.expectedAttempts) << row.name;
        EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(row.expectedAttempts - 1, 5000ms)) << row.name;
        EXPECT_EQ(result.isSuccess(), row.expectedSuccess) << row.name;
        if (!row.expectedSuccess) {
            EXPECT_EQ(result.error().exception()->simpleName(), row.expectedException) << row.name;
            EXPECT_EQ(result.error().message(), row.expectedMessage) << row.name;
        }
        for (const auto& sent : transport->sent()) EXPECT_EQ(sent.body, "MD=B");
    }
}

TEST_F(SimpleNetworkClientTest, CancellingDuringThePostEndsTheCallWithoutRetry) {
    test::report(probe, PathStatus::Unsatisfied);
    test::TestHttpsServer server;
    server.on("/pay", ScriptedReply::hold());
    boost::asio::cancellation_signal cancel;
    server.onRequestReceived([&](const test::RecordedRequest&) {
        boost::asio::post(io, [&] { cancel.emit(boost::asio::cancellation_type::terminal); });
    });
    auto client = formClient(std::make_shared<CurlTransport>(server.transportOptions()));
    try {
        submit(client, "https://acs.example.test/pay", {{"MD", "B"}}, cancel.slot());
        FAIL() << "a cancelled call must not return a value";
    } catch (const boost::system::system_error& e) {
        EXPECT_EQ(e.code(), boost::asio::error::operation_aborted);
    }
    EXPECT_EQ(server.requestCount("/pay"), 1u);
    EXPECT_TRUE(waits.empty());
}

}  // namespace
}  // namespace tazu::core

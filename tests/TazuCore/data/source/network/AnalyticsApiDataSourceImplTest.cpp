/*
 * Checks how AnalyticsApiDataSourceImpl posts an error event, and that the call reports plain
 * success or failure. Each row gets its own server, session stack and io_context, so request
 * counts and waits start from nothing. The row's replies and connectivity are set before the call,
 * and then every recorded request is compared with the expected text and headers.
 */
#include "TazuCore/data/source/network/AnalyticsApiDataSourceImpl.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/RestSessionStack.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::ScriptedReply;

const std::string kErrorEvent = "/v2/analytics/error-event";

// Returns equal records on each call, so the test can encode a second one and compare it with the
// body that was sent.
ApiErrorEventRequest event() {
    ApiErrorEventRequest request;
    request.version = "1.0";
    request.exceptionName = "NetworkException";
    request.paymentId = "p-1";
    return request;
}

TEST(AnalyticsApiDataSourceImplTest, PostsTheEventWithoutSessionIdAndDropsTheAnswer) {
    struct Row {
        std::string name;
        std::vector<ScriptedReply> replies;
        PathStatus connectivity;
        bool expectedSuccess;
        std::size_t expectedAttempts;
    };
    // An answer of the wrong shape, "errors" as a string, fails after one attempt. A closed
    // connection while offline is retried, and the second reply then succeeds.
    std::vector<Row> rows{
        {"answer with data", {ScriptedReply::json(R"({"status":"success","errors":["a"],"id":7})")},
         PathStatus::Satisfied, true, 1},
        {"unreadable answer", {ScriptedReply::json(R"({"errors":"not a list"})")}, PathStatus::Satisfied, false, 1},
        {"offline, then back", {ScriptedReply::close(), ScriptedReply::json("{}")}, PathStatus::Unsatisfied, true, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boost::asio::io_context io;
        test::TestHttpsServer server;
        server.onSequence(kErrorEvent, row.replies);
        test::RestSessionStack session(std::make_shared<CurlTransport>(server.transportOptions()));
        session.report(row.connectivity);
        AnalyticsApiDataSourceImpl source(session.apiNetworkClient, session.json, session.apiEndpoints, session.sleep);

        auto answer = test::runCoroutine(io, source.error(event()));
        EXPECT_EQ(answer.isSuccess(), row.expectedSuccess);
        EXPECT_EQ(server.requestCount(kErrorEvent), row.expectedAttempts);
        // Each row expects at least one attempt, so the subtraction cannot wrap; 2 attempts give
        // one wait of 5000 ms.
        EXPECT_EQ(session.waits, std::vector<std::chrono::milliseconds>(row.expectedAttempts - 1, 5000ms));
        for (const auto& seen : server.requests()) {
            EXPECT_EQ(seen.body, session.json->encodeToString(event()));
            EXPECT_EQ(seen.body.find("sid"), std::string::npos);
            EXPECT_EQ(seen.query, "");
            EXPECT_EQ(seen.header("Content-Type"), "application/json");
            EXPECT_EQ(seen.header("X-User-Agent"), "SDK/1.0");
        }
    }
}

}  // namespace
}  // namespace tazu::core

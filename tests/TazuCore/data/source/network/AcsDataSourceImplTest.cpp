/*
 * Checks how AcsDataSourceImpl posts the challenge form to a bank's page, returns the page text,
 * and reports or retries failures. The requests go through a real CurlTransport to a local HTTPS
 * server, which records what it receives. The fixture's load runs one call to its end, and
 * session.waits then lists the pauses taken between attempts. Scripted replies and the reported
 * connectivity have to be in place before load is called.
 */
#include "TazuCore/data/source/network/AcsDataSourceImpl.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/RestSessionStack.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::ScriptedReply;

class AcsDataSourceImplTest : public ::testing::Test {
protected:
    // The one-letter arguments show where each value ends up: the expected body
    // "MD=B&TermUrl=C&PaReq=A" puts the first argument last. The source can be a local because
    // runCoroutine returns only once there is a result.
    Response<std::string> load(std::string acsUrl) {
        AcsDataSourceImpl source(session.simpleNetworkClient);
        return test::runCoroutine(io, source.loadAcsPageContent("A", std::move(acsUrl), "B", "C"));
    }

    boost::asio::io_context io;
    test::TestHttpsServer server;
    // Must stay declared after server, since members are initialised in declaration order and the
    // transport takes its options from the server.
    test::RestSessionStack session{std::make_shared<CurlTransport>(server.transportOptions())};
};

TEST_F(AcsDataSourceImplTest, PostsMdTermUrlAndPaReqInThatOrderAndReturnsThePage) {
    server.on("/acs/pay", ScriptedReply::html("<html>challenge</html>"));
    auto page = load("https://acs.example.test/acs/pay?id=9");
    ASSERT_TRUE(page.isSuccess());
    EXPECT_EQ(page.data(), "<html>challenge</html>");

    ASSERT_EQ(server.requests().size(), 1u);
    auto seen = server.requests().front();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.header("Host"), "acs.example.test");
    EXPECT_EQ(seen.target, "/acs/pay?id=9");
    EXPECT_EQ(seen.body, "MD=B&TermUrl=C&PaReq=A");
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    // A bank's page gets neither the session id nor the API's headers.
    EXPECT_EQ(seen.target.find("sid"), std::string::npos);
    // Looks up each session header by name, so a header added to sessionHeaders() is covered here
    // without a change.
    for (const auto& [name, value] : test::sessionHeaders()) EXPECT_FALSE(seen.header(name)) << name;
}

TEST_F(AcsDataSourceImplTest, FailuresAreNetworkErrorsAndOnlyAnUnavailableNetworkIsRetried) {
    struct Row {
        std::string name;
        std::string acsUrl;
        PathStatus connectivity;
        ErrorCode expectedCode;
        std::size_t expectedAttempts;
    };
    // The two refused addresses are tried while offline, the state in which other failures are
    // retried, to show that a bad address leads to no request at all.
    std::vector<Row> rows{
        {"plain http is never posted to", "http://acs.example.test/acs/pay", PathStatus::Unsatisfied,
         ErrorCode::NetworkError, 0},
        {"not an address", "acs.example.test/acs/pay", PathStatus::Unsatisfied, ErrorCode::NetworkError, 0},
        {"connection closed, online", "https://acs.example.test/acs/close", PathStatus::Satisfied,
         ErrorCode::NetworkError, 1},
        {"connection closed, offline", "https://acs.example.test/acs/close", PathStatus::Unsatisfied,
         ErrorCode::NetworkIsNotAvailable, 8},
        // The server's error page is not the bank's page.
        {"answered 500, online", "https://acs.example.test/acs/error", PathStatus::Satisfied, ErrorCode::NetworkError, 1},
        {"answered 500, offline", "https://acs.example.test/acs/error", PathStatus::Unsatisfied,
         ErrorCode::NetworkIsNotAvailable, 8},
    };
    server.on("/acs/close", ScriptedReply::close());
    server.on("/acs/error", ScriptedReply::html("<html>Internal Server Error</html>", 500));
    server.on("/acs/pay", ScriptedReply::html("<html/>"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        session.waits.clear();
        // The server keeps the requests of earlier rows, so a row's attempts are counted as the
        // growth from this point.
        auto before = server.requests().size();
        session.report(row.connectivity);
        auto page = load(row.acsUrl);
        ASSERT_TRUE(page.isError());
        EXPECT_TRUE(page.error().isNetwork());
        EXPECT_EQ(ErrorCodeCompanion::from(page.error().exception()), row.expectedCode);
        EXPECT_FALSE(page.error().message().value_or("").empty());
        EXPECT_EQ(server.requests().size() - before, row.expectedAttempts);
        // Waits lie between attempts: 8 attempts give 7 waits. Zero attempts need their own case
        // because 0 - 1 would wrap around in the unsigned type.
        EXPECT_EQ(session.waits.size(), row.expectedAttempts == 0 ? 0 : row.expectedAttempts - 1);
        for (auto wait : session.waits) EXPECT_EQ(wait, 5000ms);
    }
}

}  // namespace
}  // namespace tazu::core

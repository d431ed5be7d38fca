#include "TazuCore/network/transport/CurlTransport.h"

#include <gtest/gtest.h>

#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>

#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using test::RecordedRequest;
using test::ScriptedReply;
using test::TestHttpsServer;
using namespace std::chrono_literals;

HttpRequest post(const std::string& url, std::string body = "{}") {
    return HttpRequest{HttpMethod::Post, *Url::parse(url), {{"Content-Type", "application/json"}}, std::move(body)};
}

class CurlTransportTest : public ::testing::Test {
protected:
    HttpResult send(const CurlTransport& transport, HttpRequest request, HttpTimeouts timeouts = {}) {
        return test::runCoroutine(io, transport.send(std::move(request), timeouts));
    }

    boost::asio::io_context io;
    TestHttpsServer server;
};

TEST_F(CurlTransportTest, EveryStatusArrivesAsAnAnswerWithHeadersAndBody) {
    struct Row {
        ScriptedReply reply;
    };
    std::vector<Row> rows{
        {ScriptedReply::json(R"({"status":"success"})", 200)},
        {ScriptedReply::json(R"({"status":"error"})", 500)},
        {ScriptedReply::html("<html>missing</html>", 404)},
        {ScriptedReply::redirect(302, "https://api.example.test/v2/elsewhere")},  // not followed here
    };
    CurlTransport transport(server.transportOptions());
    for (const auto& row : rows) {
        server.on("/v2/status", row.reply);
        auto result = send(transport, post("https://api.example.test/v2/status"));
        ASSERT_TRUE(result.isSuccess()) << result.failure().message;
        EXPECT_EQ(result.response().status, row.reply.status);
        EXPECT_EQ(result.response().body, row.reply.body);
        for (const auto& h : row.reply.headers) EXPECT_EQ(result.response().header(h.name), h.value);
    }
}

TEST_F(CurlTransportTest, SendsMethodTargetHeadersInOrderAndBodyAsGiven) {
    server.on("/v2/card/sale", ScriptedReply::json("{}"));
    CurlTransport transport(server.transportOptions());
    auto request = post("https://api.example.test/v2/card/sale?x=1", R"({"b":1,"a":"é"})");
    request.headers.push_back({"X-Second", "2"});
    request.headers.push_back({"X-Empty", ""});
    request.headers.push_back({"X-Second", "again"});
    ASSERT_TRUE(send(transport, request).isSuccess());

    auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/v2/card/sale?x=1");
    EXPECT_EQ(seen.header("Host"), "api.example.test");
    EXPECT_EQ(seen.body, R"({"b":1,"a":"é"})");
    std::vector<std::string> ours;
    for (const auto& h : seen.headers) {
        if (h.name.rfind("X-", 0) == 0 || h.name == "Content-Type") ours.push_back(h.name + "=" + h.value);
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type=application/json", "X-Second=2", "X-Empty=", "X-Second=again"}));
    EXPECT_FALSE(seen.header("Expect"));
}

TEST_F(CurlTransportTest, HeaderThatWouldSplitTheRequestIsRefusedBeforeSending) {
    CurlTransport transport(server.transportOptions());
    for (const HttpHeader& bad : {HttpHeader{"X-Evil", "a\r\nX-Injected: 1"}, HttpHeader{"Bad Name", "v"},
                                  HttpHeader{"", "v"}}) {
        auto request = post("https://api.example.test/v2/status");
        request.headers.push_back(bad);
        auto result = send(transport, request);
        ASSERT_FALSE(result.isSuccess());
        EXPECT_EQ(result.failure().kind, HttpFailureKind::InvalidRequest);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlTransportTlsTest, UnverifiableServersFailAsTls) {
    TestHttpsServer trusted;
    TestHttpsServer untrusted(test::TestCertificates::untrusted());
    struct Row {
        const char* name;
        CurlTransport::Options options;
        std::string url;
    };
    auto systemStoreOnly = trusted.transportOptions();
    systemStoreOnly.caPem.reset();
    std::vector<Row> rows{
        {"certificate from an unknown authority", untrusted.transportOptions(), "https://api.example.test/v2/init"},
        {"test authority unknown to the system store", systemStoreOnly, "https://api.example.test/v2/init"},
        {"host name not in the certificate", trusted.transportOptions(), "https://unlisted.example.test/v2/init"},
    };
    boost::asio::io_context io;
    for (const auto& row : rows) {
        CurlTransport transport(row.options);
        auto result = test::runCoroutine(io, transport.send(post(row.url), {}));
        ASSERT_FALSE(result.isSuccess()) << row.name;
        EXPECT_EQ(result.failure().kind, HttpFailureKind::TlsFailed) << row.name << ": " << result.failure().message;
    }
    EXPECT_TRUE(trusted.requests().empty());
    EXPECT_TRUE(untrusted.requests().empty());
}

TEST_F(CurlTransportTest, TimeOutsAreToldApart) {
    struct Row {
        ScriptedReply reply;
        HttpTimeouts timeouts;
        HttpFailureKind expected;
    };
    std::vector<Row> rows{
        {ScriptedReply::hold(), {150ms, 20s, 20s}, HttpFailureKind::RequestTimeout},
        {ScriptedReply::headersThenHold(), {20s, 20s, 150ms}, HttpFailureKind::SocketTimeout},
    };
    CurlTransport transport(server.transportOptions());
    for (const auto& row : rows) {
        server.on("/v2/status", row.reply);
        auto result = send(transport, post("https://api.example.test/v2/status"), row.timeouts);
        ASSERT_FALSE(result.isSuccess());
        EXPECT_EQ(result.failure().kind, row.expected) << result.failure().message;
    }
}

TEST_F(CurlTransportTest, ClosedPortFailsToConnect) {
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    std::uint16_t closedPort = probe.local_endpoint().port();
    probe.close();
    auto options = server.transportOptions();
    options.connectTo = {{"", std::nullopt, "127.0.0.1", closedPort}};
    CurlTransport transport(options);
    auto result = send(transport, post("https://api.example.test/v2/status"));
    ASSERT_FALSE(result.isSuccess());
    EXPECT_EQ(result.failure().kind, HttpFailureKind::ConnectFailed);
}

// Easy handles are reset and reused, and the caller may send again before the engine has put
// the last handle back: whichever handle a request gets, nothing of an earlier (failed) POST
// goes with it, neither its headers and body nor the authority it trusted.
TEST_F(CurlTransportTest, ReusedHandlesCarryNothingOfTheirLastTransfer) {
    server.on("/v2/broken", ScriptedReply::close());
    server.on("/v2/status", ScriptedReply::json("{}"));
    CurlTransport transport(server.transportOptions());
    auto systemStoreOnly = server.transportOptions();
    systemStoreOnly.caPem.reset();
    CurlTransport untrusting(systemStoreOnly);
    const HttpRequest get{HttpMethod::Get, *Url::parse("https://api.example.test/v2/status"), {}, {}};
    for (int round = 0; round < 4; ++round) {
        auto failing = post("https://api.example.test/v2/broken", R"({"a":1})");
        failing.headers.push_back({"X-Only-Once", "1"});
        const auto failed = send(transport, failing);
        ASSERT_FALSE(failed.isSuccess());
        EXPECT_EQ(failed.failure().kind, HttpFailureKind::TransferFailed) << failed.failure().message;
        const auto refused = send(untrusting, get);
        ASSERT_FALSE(refused.isSuccess()) << "round " << round;
        EXPECT_EQ(refused.failure().kind, HttpFailureKind::TlsFailed) << refused.failure().message;
        const auto answered = send(transport, get);
        ASSERT_TRUE(answered.isSuccess()) << answered.failure().message;
        EXPECT_EQ(answered.response().status, 200);
    }
    std::size_t gets = 0;
    for (const auto& seen : server.requests()) {
        if (seen.path != "/v2/status") continue;
        ++gets;
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.body, "");
        EXPECT_FALSE(seen.header("X-Only-Once"));
        EXPECT_FALSE(seen.header("Content-Type"));
    }
    EXPECT_EQ(gets, 4u);
}

TEST_F(CurlTransportTest, CancellingTheCallerAbortsTheTransferAndTheEngineGoesOn) {
    server.on("/v2/status", ScriptedReply::hold());
    server.on("/v2/init", ScriptedReply::json("{}"));
    boost::asio::cancellation_signal cancel;
    server.onRequestReceived([&](const RecordedRequest& r) {
        if (r.path == "/v2/status") {
            boost::asio::post(io, [&] { cancel.emit(boost::asio::cancellation_type::terminal); });
        }
    });
    CurlTransport transport(server.transportOptions());
    try {
        test::runCoroutine(io, transport.send(post("https://api.example.test/v2/status"), {}), cancel.slot());
        FAIL() << "a cancelled call must not return a value";
    } catch (const boost::system::system_error& e) {
        EXPECT_EQ(e.code(), boost::asio::error::operation_aborted);
    }
    EXPECT_TRUE(send(transport, post("https://api.example.test/v2/init")).isSuccess());
}

}  // namespace
}  // namespace tazu::core

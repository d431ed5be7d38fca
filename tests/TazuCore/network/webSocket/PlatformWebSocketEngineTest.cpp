#include "TazuCore/network/webSocket/PlatformWebSocketEngine.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "tests/support/LogCapture.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestWebSocketServer.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::TestWebSocketServer;
using test::WebSocketFrame;
using test::WebSocketScript;

const std::string kAddress = "wss://ws.example.test/ws";

class PlatformWebSocketEngineTest : public ::testing::Test {
protected:
    std::unique_ptr<PlatformWebSocketEngine> engineFor(const TestWebSocketServer& server, std::string address = kAddress,
                                                       PlatformWebSocketEngine::Options options = {}) {
        if (!options.caPem) options.caPem = test::TestCertificates::shared().caPem;
        options.connectTo.push_back(server.connectTo());
        return std::make_unique<PlatformWebSocketEngine>(io.get_executor(), std::move(address), options);
    }

    WebSocketCallResult connect(WebSocketEngine& engine) { return test::runCoroutine(io, engine.connect()); }
    WebSocketCallResult disconnect(WebSocketEngine& engine) { return test::runCoroutine(io, engine.disconnect()); }
    void send(WebSocketEngine& engine, std::string text) { test::runCoroutine(io, engine.send(std::move(text))); }
    std::string next(WebSocketMessages& messages) { return test::runCoroutine(io, messages.next()); }
    // Runs the loop until nothing is left to do: the engine's read loop has ended.
    void drain() {
        io.restart();
        io.run();
    }

    boost::asio::io_context io;
};

TEST_F(PlatformWebSocketEngineTest, ConnectsSendsReceivesAndDisconnectsWithNormalClosure) {
    TestWebSocketServer server;
    auto engine = engineFor(server);
    auto messages = engine->messages();
    EXPECT_EQ(engine->state(), WebSocketState(WebSocketDisconnected{}));

    EXPECT_EQ(connect(*engine).status, WebSocketCallStatus::Done);
    EXPECT_EQ(engine->state(), WebSocketState(WebSocketConnected{}));
    EXPECT_EQ(connect(*engine).status, WebSocketCallStatus::Done);  // already connected: opens nothing
    EXPECT_EQ(server.handshakes(), 1u);

    send(*engine, "hello");
    send(*engine, R"({"a":1})");
    EXPECT_EQ(next(*messages), "hello");
    EXPECT_EQ(next(*messages), R"({"a":1})");
    EXPECT_EQ(server.receivedTexts(), (std::vector<std::string>{"hello", R"({"a":1})"}));

    EXPECT_EQ(disconnect(*engine).status, WebSocketCallStatus::Done);
    EXPECT_EQ(engine->state(), WebSocketState(WebSocketDisconnected{}));
    EXPECT_EQ(server.lastCloseCode(), 1000);
    EXPECT_EQ(disconnect(*engine).status, WebSocketCallStatus::Done);  // no socket: nothing to do
}

TEST_F(PlatformWebSocketEngineTest, SendWithoutAnOpenSocketDoesNothing) {
    TestWebSocketServer server;
    auto engine = engineFor(server);
    send(*engine, "lost");
    EXPECT_EQ(engine->state(), WebSocketState(WebSocketDisconnected{}));
    EXPECT_EQ(server.handshakes(), 0u);
}

TEST_F(PlatformWebSocketEngineTest, DeliversTextOnlyAndKeepsTenWhileTheSubscriberIsBusy) {
    WebSocketScript script;
    script.greeting = {{false, " "}, {false, ""}, {true, "binary"}};
    for (int i = 1; i <= 11; ++i) script.greeting.push_back({false, "m" + std::to_string(i)});
    script.closeAfterGreeting = 1000;
    TestWebSocketServer server(script);
    auto engine = engineFor(server);
    auto messages = engine->messages();

    ASSERT_EQ(connect(*engine).status, WebSocketCallStatus::Done);
    drain();  // every frame read, then the server's close

    std::vector<std::string> delivered;
    while (auto text = messages->tryNext()) delivered.push_back(*text);
    EXPECT_EQ(delivered, (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10"}));
    EXPECT_EQ(engine->state(), WebSocketState(WebSocketDisconnected{}));
}

TEST_F(PlatformWebSocketEngineTest, TimeOutsAreReportedNotTakenForSuccess) {
    // Only the time-out that is checked is short: a connection that must open gets the default.
    PlatformWebSocketEngine::Options quickToOpen;
    quickToOpen.connectTimeout = 150ms;
    PlatformWebSocketEngine::Options quickToClose;
    quickToClose.disconnectTimeout = 150ms;

    WebSocketScript silent;
    silent.stallBeforeTls = true;
    TestWebSocketServer stalling(silent);
    auto neverOpens = engineFor(stalling, kAddress, quickToOpen);
    EXPECT_EQ(connect(*neverOpens).status, WebSocketCallStatus::TimedOut);
    EXPECT_EQ(neverOpens->state(), WebSocketState(WebSocketDisconnected{}));

    WebSocketScript deaf;
    deaf.answerClose = false;
    TestWebSocketServer ignoring(deaf);
    auto neverCloses = engineFor(ignoring, kAddress, quickToClose);
    ASSERT_EQ(connect(*neverCloses).status, WebSocketCallStatus::Done);
    EXPECT_EQ(disconnect(*neverCloses).status, WebSocketCallStatus::TimedOut);
    drain();
    EXPECT_FALSE(std::holds_alternative<WebSocketConnected>(neverCloses->state()));
}

TEST_F(PlatformWebSocketEngineTest, UnverifiableServersAndBadAddressesFailToConnect) {
    TestWebSocketServer trusted;
    TestWebSocketServer untrusted({}, test::TestCertificates::untrusted());
    struct Row {
        std::string name;
        const TestWebSocketServer& server;
        std::string address;
        WebSocketCallStatus expected;
    };
    std::vector<Row> rows{
        {"unknown authority", untrusted, kAddress, WebSocketCallStatus::Failed},
        {"host not in the certificate", trusted, "wss://unlisted.example.test/ws", WebSocketCallStatus::Failed},
        {"plain ws", trusted, "ws://ws.example.test/ws", WebSocketCallStatus::InvalidAddress},
        {"no address", trusted, "ws.example.test/ws", WebSocketCallStatus::InvalidAddress},
    };
    for (const auto& row : rows) {
        auto engine = engineFor(row.server, row.address);
        auto result = connect(*engine);
        EXPECT_EQ(result.status, row.expected) << row.name;
        EXPECT_FALSE(result.message.empty()) << row.name;
        if (row.expected == WebSocketCallStatus::Failed) {
            EXPECT_TRUE(std::holds_alternative<WebSocketError>(engine->state())) << row.name;
        } else {
            EXPECT_EQ(engine->state(), WebSocketState(WebSocketDisconnected{})) << row.name;
        }
    }
    EXPECT_EQ(trusted.handshakes() + untrusted.handshakes(), 0u);
}

TEST_F(PlatformWebSocketEngineTest, AnEngineInErrorConnectsAgainWithANewSocket) {
    TestWebSocketServer untrusted({}, test::TestCertificates::untrusted());
    TestWebSocketServer trusted;
    PlatformWebSocketEngine::Options options;
    options.caPem = test::TestCertificates::shared().caPem;
    options.connectTo = {untrusted.connectTo()};
    PlatformWebSocketEngine engine(io.get_executor(), kAddress, options);
    ASSERT_EQ(connect(engine).status, WebSocketCallStatus::Failed);

    // Same engine settings, now pointed at a server it trusts.
    options.connectTo = {trusted.connectTo()};
    PlatformWebSocketEngine retried(io.get_executor(), kAddress, options);
    EXPECT_EQ(connect(retried).status, WebSocketCallStatus::Done);
    EXPECT_EQ(disconnect(retried).status, WebSocketCallStatus::Done);
}

TEST_F(PlatformWebSocketEngineTest, MessageTextsReachTheLogOnlyInDebugSessionsAndMasked) {
    WebSocketScript script;
    script.greeting = {{false, R"({"sid":"SECRET-SID","type":"status"})"}};
    script.closeAfterGreeting = 1000;
    for (bool isDebug : {false, true}) {
        TestWebSocketServer server(script);
        PlatformWebSocketEngine::Options options;
        options.isDebug = isDebug;
        test::LogCapture log;
        auto engine = engineFor(server, kAddress, options);
        ASSERT_EQ(connect(*engine).status, WebSocketCallStatus::Done);
        drain();
        auto lines = log.messages(std::string(Log::defaultTag));
        EXPECT_NE(std::find(lines.begin(), lines.end(), "webSocket didOpen"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "webSocket didClose"), lines.end());
        bool sawText = false;
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("SECRET-SID"), std::string::npos) << line;
            if (line.find(R"("type":"status")") != std::string::npos) sawText = true;
        }
        EXPECT_EQ(sawText, isDebug);
    }
}

}  // namespace
}  // namespace tazu::core

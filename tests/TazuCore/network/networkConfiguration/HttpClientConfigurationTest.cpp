/*
 * Runs the client built by defaultClientConfig end to end: a CurlTransport talks to a
 * TestHttpsServer, and the tests compare what the caller gets with what the server recorded. The
 * fixture owns the io_context, the server and the current session id. settings() gathers the
 * configuration, client() builds a client from it, and post() sends one request and returns its
 * result. Tests register the replies they need with server.on before they send.
 */
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using test::ScriptedReply;

// customHeadersOf looks names up in this map, so headers that come from elsewhere, such as
// Content-Type, stay out of its result.
const OrderedMap<std::string, std::string> kCustomHeaders{
    {"X-User-Agent", "SDK/1.0"}, {"X-Screen-Res", "390x844"}, {"X-Language", "en"}, {"Accept-Language", "en"}};

class RestClientTest : public ::testing::Test {
protected:
    // Gives every test an answer for /v2/init. A later on() for the same path takes its place,
    // which OnlyTheInitAnswerGetsTheEmptyListFixUp relies on.
    RestClientTest() { server.on("/v2/init", ScriptedReply::json("{}")); }

    RestClientSettings settings(bool isDebug = false) {
        RestClientSettings s;
        s.isDebug = isDebug;
        s.customHeaders = kCustomHeaders;
        s.serializer = std::make_shared<JsonBodySerializer>(std::make_shared<const Json>());
        // Captures this and reads the member at each call, so a client sees a sid that was changed
        // after it was built. The client must not send once the fixture is gone.
        s.sessionStorage = [this] { return sid; };
        // These three paths steer the plugins. Init and error-event requests carry no session id,
        // the notification has it in the query, and the other paths used here have it in the JSON
        // body. The init path also selects the answer that gets the empty-list fix-up.
        s.initPath = "/v2/init";
        s.notificationPath = "/v2/process/notification";
        s.errorEventPath = "/v2/analytics/error-event";
        return s;
    }

    std::shared_ptr<const HttpClient> client(bool isDebug = false) {
        auto prepared =
            defaultClientConfig(std::make_shared<CurlTransport>(server.transportOptions()), settings(isDebug));
        // Prints the reason for a refused configuration. An EXPECT doesn't end the function, so
        // plugin() is called in either case.
        EXPECT_TRUE(prepared.isPrepared()) << prepared.error();
        return prepared.plugin();
    }

    // Adds the host to the path and runs the coroutine on the fixture's io_context until the
    // result is there, so tests can send requests one after another like plain calls.
    HttpResult post(const HttpClient& c, const std::string& path, std::string body = R"({"a":1})",
                    std::string contentType = "application/json") {
        HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test" + path),
                            {{"Content-Type", std::move(contentType)}}, std::move(body)};
        return test::runCoroutine(io, c.send(std::move(request)));
    }

    // Keeps the order of arrival and any repeats, so a comparison with the result also catches a
    // reordered or doubled header.
    static std::vector<std::string> customHeadersOf(const test::RecordedRequest& request) {
        std::vector<std::string> seen;
        for (const auto& h : request.headers) {
            if (kCustomHeaders.contains(h.name)) seen.push_back(h.name + "=" + h.value);
        }
        return seen;
    }

    boost::asio::io_context io;
    test::TestHttpsServer server;
    // nullopt and the empty string both stand for no session.
    std::optional<std::string> sid = "S-42";
};

TEST_F(RestClientTest, SessionIdGoesWhereThePathSaysAndCustomHeadersGoEverywhere) {
    struct Row {
        std::string path;
        std::string body;
        std::string contentType;
        std::string expectedTarget;
        std::string expectedBody;
    };
    // The id travels in one place at most: the notification row has it in the query and keeps its
    // form body, and the init and error-event rows have it nowhere. A null sid in the body is
    // filled in where it stands.
    std::vector<Row> rows{
        {"/v2/init", R"({"a":1})", "application/json", "/v2/init", R"({"a":1})"},
        {"/v2/card/sale", R"({"a":1})", "application/json", "/v2/card/sale", R"({"a":1,"sid":"S-42"})"},
        {"/v2/status", R"({"sid":null,"a":1})", "application/json", "/v2/status", R"({"sid":"S-42","a":1})"},
        {"/v2/analytics/error-event", R"({"a":1})", "application/json", "/v2/analytics/error-event", R"({"a":1})"},
        {"/v2/process/notification", "timeout=true", "application/x-www-form-urlencoded; charset=UTF-8",
         "/v2/process/notification?sid=S-42", "timeout=true"},
    };
    auto rest = client();
    for (const auto& row : rows) {
        server.on(row.path, ScriptedReply::json(R"({"status":"success"})"));
        auto result = post(*rest, row.path, row.body, row.contentType);
        ASSERT_TRUE(result.isSuccess()) << row.path << ": " << result.failure().message;
        // The server keeps the requests of all earlier rows as well, so the one just sent is at
        // the back.
        auto seen = server.requests().back();
        EXPECT_EQ(seen.target, row.expectedTarget);
        EXPECT_EQ(seen.body, row.expectedBody);
        EXPECT_EQ(seen.header("Content-Type"), row.contentType);
        EXPECT_EQ(customHeadersOf(seen), (std::vector<std::string>{"X-User-Agent=SDK/1.0", "X-Screen-Res=390x844",
                                                                  "X-Language=en", "Accept-Language=en"}));
    }
}

TEST_F(RestClientTest, WithoutSessionIdOnlyTheCallsThatNeedNoneGoOut) {
    for (const std::optional<std::string>& missing : {std::optional<std::string>(), std::optional<std::string>("")}) {
        sid = missing;
        auto rest = client();
        for (const char* path : {"/v2/card/sale", "/v2/process/notification"}) {
            auto result = post(*rest, path);
            ASSERT_FALSE(result.isSuccess());
            EXPECT_EQ(result.failure().kind, HttpFailureKind::SessionNotInitialized);
            EXPECT_EQ(result.failure().message, "Session not initialized");
        }
        // The calls fail before anything goes out, so the server has recorded nothing for either
        // kind of missing id.
        EXPECT_TRUE(server.requests().empty());
    }
    // sid is still the empty string from the last round, and the init call goes out all the same.
    EXPECT_TRUE(post(*client(), "/v2/init").isSuccess());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(RestClientTest, OnlyTheInitAnswerGetsTheEmptyListFixUp) {
    // The nested list has a space before [], so it doesn't match the exact text that the fix-up
    // looks for and stays a list even in the init answer.
    const std::string answer = R"({"translations":[],"cardTypes":[],"x":{"translations": []}})";
    server.on("/v2/init", ScriptedReply::json(answer));
    server.on("/v2/status", ScriptedReply::json(answer));
    auto rest = client();
    EXPECT_EQ(post(*rest, "/v2/init").response().body, R"({"translations":{},"cardTypes":{},"x":{"translations": []}})");
    EXPECT_EQ(post(*rest, "/v2/status").response().body, answer);
}

TEST_F(RestClientTest, JsonAnswersOfAnyStatusArriveOtherAnswersFail) {
    struct Row {
        ScriptedReply reply;
        bool expectedSuccess;
    };
    // The content type decides, not the status: a JSON 500 is a success for the caller and an HTML
    // 200 is a failure. The failure still carries the status and body that the server sent.
    std::vector<Row> rows{
        {ScriptedReply::json(R"({"status":"error"})", 500), true},
        {ScriptedReply::json(R"({"errors":[]})", 400), true},
        {ScriptedReply::html("<html>maintenance</html>", 200), false},
        {ScriptedReply::html("<html>bad gateway</html>", 502), false},
    };
    auto rest = client();
    for (const auto& row : rows) {
        server.on("/v2/status", row.reply);
        auto result = post(*rest, "/v2/status");
        ASSERT_EQ(result.isSuccess(), row.expectedSuccess) << row.reply.body;
        if (result.isSuccess()) {
            EXPECT_EQ(result.response().status, row.reply.status);
            EXPECT_EQ(result.response().body, row.reply.body);
        } else {
            EXPECT_EQ(result.failure().kind, HttpFailureKind::UnexpectedContentType);
            ASSERT_TRUE(result.failure().response);
            EXPECT_EQ(result.failure().response->status, row.reply.status);
            EXPECT_EQ(result.failure().response->body, row.reply.body);
        }
    }
}

TEST_F(RestClientTest, RedirectsOnTheSameHostAreFollowedOthersReachTheCaller) {
    struct Row {
        ScriptedReply reply;
        int expectedStatus;
        std::size_t expectedRequests;
    };
    // A redirect is followed to https on the same host, whether it is given as a path or as a full
    // address. A switch to http or to another host isn't followed: the server sees 1 request
    // instead of 2, and the caller gets the 302 or 301 itself.
    std::vector<Row> rows{
        {ScriptedReply::redirect(307, "/v2/card/sale-moved"), 200, 2},
        {ScriptedReply::redirect(302, "https://api.example.test/v2/card/sale-moved"), 200, 2},
        {ScriptedReply::redirect(302, "http://api.example.test/v2/card/sale-moved"), 302, 1},
        {ScriptedReply::redirect(301, "https://other.example.test/v2/card/sale-moved"), 301, 1},
    };
    for (const auto& row : rows) {
        // Each row gets its own server, so the recorded requests belong to that row alone and
        // their number can be compared directly.
        test::TestHttpsServer fresh;
        fresh.on("/v2/card/sale", row.reply);
        fresh.on("/v2/card/sale-moved", ScriptedReply::json(R"({"moved":true})"));
        auto rest = defaultClientConfig(std::make_shared<CurlTransport>(fresh.transportOptions()), settings()).plugin();
        HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test/v2/card/sale"),
                            {{"Content-Type", "application/json"}}, R"({"a":1})"};
        auto result = test::runCoroutine(io, rest->send(std::move(request)));
        if (row.expectedStatus == 200) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(result.response().status, 200);
        } else {
            // A refused redirect has no JSON body: the caller learns of it as an answer it cannot read.
            ASSERT_FALSE(result.isSuccess());
            ASSERT_TRUE(result.failure().response);
            EXPECT_EQ(result.failure().response->status, row.expectedStatus);
        }
        auto seen = fresh.requests();
        ASSERT_EQ(seen.size(), row.expectedRequests);
        // The followed request is still a POST with its body, even after a 302, which many HTTP
        // clients turn into a GET. The sid appears once in it, so following a redirect doesn't add
        // it again.
        for (const auto& r : seen) {
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.body, R"({"a":1,"sid":"S-42"})");
        }
    }
}

TEST_F(RestClientTest, OnlyDebugSessionsLogTrafficAndNeverItsSecrets) {
    server.on("/v2/card/sale", ScriptedReply::json(R"({"status":"success"})"));
    {
        test::LogCapture log;
        post(*client(false), "/v2/card/sale", R"({"card":{"pan":"4111111111111111","cvv":"123"}})");
        // No reply is registered for this path, and without debug that call must leave no record
        // either.
        post(*client(false), "/v2/nowhere");
        EXPECT_TRUE(log.records().empty());
    }
    // The first capture ended with the block above, so this one holds just the records of the
    // debug client.
    test::LogCapture log;
    post(*client(true), "/v2/card/sale", R"({"card":{"pan":"4111111111111111","cvv":"123"}})");
    auto lines = log.messages("HttpClient");
    // One exchange gives two lines, the request and the answer. S-42 isn't in the body passed
    // above; it is added on the way out, so the loop has to look for it as well.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("4111111111111111"), std::string::npos) << line;
        EXPECT_EQ(line.find("S-42"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"123\""), std::string::npos) << line;
    }
}

TEST_F(RestClientTest, ARefusedPluginConfigurationRefusesTheClient) {
    auto s = settings();
    s.serializer = nullptr;
    // The transport can stay on its default options, since no request is sent. The error is the
    // same text that AddSidToJsonBodyPlugin::prepare gives for a null serializer, so the caller
    // learns which setting was refused.
    auto refused = defaultClientConfig(std::make_shared<CurlTransport>(), s);
    EXPECT_FALSE(refused.isPrepared());
    EXPECT_EQ(refused.error(), "serializer should be passed");
}

}  // namespace
}  // namespace tazu::core

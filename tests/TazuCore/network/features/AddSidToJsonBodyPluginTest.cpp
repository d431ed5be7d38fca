/*
 * Exercises the plugin that writes the session id into JSON request bodies. The helpers supply its
 * three inputs: a callback for the session id, a JSON serializer and the list of paths to leave
 * alone. onRequest edits the request in place and returns nothing on success or a failure with
 * kind and message, so the tests look at both the result and the body.
 */
#include "TazuCore/network/features/AddSidToJsonBodyPlugin.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

const std::vector<std::string> kLeftAlone{"/v2/init", "/v2/process/notification", "/v2/analytics/error-event"};

// The id is captured by copy, so the provider outlives the argument and gives the same answer at
// each call; nullopt stands for no session.
SessionIdProvider storedSid(std::optional<std::string> sid) {
    return [sid] { return sid; };
}

// The result of parse is dereferenced unchecked, so path has to form a valid URL when it is
// appended to the host.
HttpRequest requestTo(const std::string& path, std::string body) {
    return HttpRequest{HttpMethod::Post, *Url::parse("https://api.example.test" + path), {}, std::move(body)};
}

std::shared_ptr<const JsonBodySerializer> sessionSerializer() {
    return std::make_shared<const JsonBodySerializer>(std::make_shared<const Json>());
}

// Omitting urls and passing std::nullopt differ: omitted means kLeftAlone, nullopt means that no
// path is exempt.
std::shared_ptr<const AddSidToJsonBodyPlugin> plugin(std::optional<std::string> sid,
                                                     std::optional<std::vector<std::string>> urls = kLeftAlone) {
    return AddSidToJsonBodyPlugin::prepare({sessionSerializer(), urls, storedSid(sid)})
        .plugin();
}

TEST(AddSidToJsonBodyPluginTest, PutsTheSessionIdLastOrInPlaceAndLeavesListedPathsAlone) {
    struct Row {
        std::string path;
        std::string body;
        std::optional<std::string> sid;
        std::string expectedBody;
    };
    // The sid becomes the last member unless the body already has one; then its value is replaced
    // where it stands, so {"sid":null,"a":1} keeps sid first. Member order and nested values
    // survive the rewrite, and 12345678901234567 comes back digit for digit, although it lies
    // beyond 2^53, where a double no longer holds every integer.
    std::vector<Row> rows{
        {"/v2/card/sale", R"({"a":1})", "S", R"({"a":1,"sid":"S"})"},
        {"/v2/card/sale", R"({"sid":null,"a":1})", "S", R"({"sid":"S","a":1})"},
        {"/v2/status", R"({"z":{"b":1,"a":2},"a":[1,"x"],"m":null})", "S",
         R"({"z":{"b":1,"a":2},"a":[1,"x"],"m":null,"sid":"S"})"},
        {"/v2/status", " {\n \"a\" : true }", "S\"quoted", R"({"a":true,"sid":"S\"quoted"})"},
        // Read and written again by the session's JSON configuration: lenient in, compact out.
        {"/v2/status", R"({a: 1, "b": "x"})", "S", R"({"a":1,"b":"x","sid":"S"})"},
        {"/v2/status", R"({"amount":1.5,"big":12345678901234567,"neg":-3})", "S",
         R"({"amount":1.5,"big":12345678901234567,"neg":-3,"sid":"S"})"},
        {"/v2/init", R"({"a":1})", std::nullopt, R"({"a":1})"},
        {"/v2/init", R"({"a":1})", "S", R"({"a":1})"},
        {"/v2/analytics/error-event", R"({"a":1})", "S", R"({"a":1})"},
        {"/v2/process/notification", "timeout=true", "S", "timeout=true"},
    };
    // A listed path needs neither an id nor a JSON body: /v2/init passes with nullopt, and
    // timeout=true comes through unchanged.
    for (const auto& row : rows) {
        auto request = requestTo(row.path, row.body);
        auto failure = plugin(row.sid)->onRequest(request);
        ASSERT_FALSE(failure) << row.path << " " << row.body << ": " << failure->message;
        EXPECT_EQ(request.body, row.expectedBody) << row.path;
    }
}

TEST(AddSidToJsonBodyPluginTest, FailsWithoutSessionIdOrWithABodyThatIsNoJsonObject) {
    struct Row {
        std::string path;
        std::string body;
        std::optional<std::string> sid;
        HttpFailureKind expected;
    };
    // An empty id counts as missing, just like nullopt. An array is valid JSON but has no place
    // for a sid member, so it fails in the same way as text that doesn't parse, and an empty body
    // isn't taken for {}.
    std::vector<Row> rows{
        {"/v2/card/sale", R"({"a":1})", "", HttpFailureKind::SessionNotInitialized},
        {"/v2/card/sale", R"({"a":1})", std::nullopt, HttpFailureKind::SessionNotInitialized},
        // Only exact paths are left alone.
        {"/v2/Init", R"({"a":1})", std::nullopt, HttpFailureKind::SessionNotInitialized},
        {"/v2/init/", R"({"a":1})", std::nullopt, HttpFailureKind::SessionNotInitialized},
        {"/v2/card/sale", "[1,2]", "S", HttpFailureKind::RequestBodyNotJson},
        {"/v2/card/sale", "not json", "S", HttpFailureKind::RequestBodyNotJson},
        {"/v2/card/sale", "", "S", HttpFailureKind::RequestBodyNotJson},
    };
    for (const auto& row : rows) {
        auto request = requestTo(row.path, row.body);
        auto failure = plugin(row.sid)->onRequest(request);
        ASSERT_TRUE(failure) << row.path << " " << row.body;
        EXPECT_EQ(failure->kind, row.expected) << row.path << " " << row.body;
        // After a failure the body is still the caller's own text, with no partly written sid.
        EXPECT_EQ(request.body, row.body);
    }
    auto request = requestTo("/v2/card/sale", "{}");
    EXPECT_EQ(plugin("")->onRequest(request)->message, "Session not initialized");
}

TEST(AddSidToJsonBodyPluginTest, WithoutUrlsEveryPathGetsTheSessionId) {
    auto request = requestTo("/v2/init", R"({"a":1})");
    // Without a list even /v2/init, exempt in the tests above, gets the id.
    EXPECT_FALSE(plugin("S", std::nullopt)->onRequest(request));
    EXPECT_EQ(request.body, R"({"a":1,"sid":"S"})");
}

TEST(AddSidToJsonBodyPluginTest, PrepareRefusesAMissingSerializerOrSessionStorage) {
    auto serializer = sessionSerializer();
    // A missing dependency is reported by prepare, before there is a plugin to send requests
    // through. The url list is the one optional input: the last prepare below omits it and is
    // accepted.
    auto noSerializer = AddSidToJsonBodyPlugin::prepare({nullptr, kLeftAlone, storedSid("S")});
    EXPECT_FALSE(noSerializer.isPrepared());
    EXPECT_EQ(noSerializer.error(), "serializer should be passed");
    auto noStorage = AddSidToJsonBodyPlugin::prepare({serializer, kLeftAlone, nullptr});
    EXPECT_FALSE(noStorage.isPrepared());
    EXPECT_FALSE(noStorage.error().empty());
    EXPECT_TRUE(AddSidToJsonBodyPlugin::prepare({serializer, std::nullopt, storedSid("S")}).isPrepared());
    EXPECT_EQ(AddSidToJsonBodyPlugin::key, "AddSidToJsonBodyPlugin");
}

}  // namespace
}  // namespace tazu::core

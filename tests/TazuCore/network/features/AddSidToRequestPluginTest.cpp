/*
 * Covers the plugin that puts the session id in the query string of a request. Its url list names
 * the paths that get the id, the reverse of the list in AddSidToJsonBodyPlugin, and nullopt means
 * that all paths get it. sidPlugin builds an instance with a fixed id; the tests then call
 * onRequest and look at the changed URL or the failure.
 */
#include "TazuCore/network/features/AddSidToRequestPlugin.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

std::shared_ptr<const AddSidToRequestPlugin> sidPlugin(std::optional<std::string> sid,
                                                    std::optional<std::vector<std::string>> urls) {
    return AddSidToRequestPlugin::prepare({std::move(urls), [sid] { return sid; }}).plugin();
}

TEST(AddSidToRequestPluginTest, AddsTheQueryParameterOnlyToServedPathsAndNeverTouchesTheBody) {
    const std::vector<std::string> notification{"/v2/process/notification"};
    struct Row {
        std::string url;
        std::optional<std::string> sid;
        std::optional<std::vector<std::string>> urls;
        std::string expectedTarget;
    };
    // A sid that is already there is kept and the new one added after it, percent-encoded: S 1
    // becomes sid=S%201. A path outside the list needs no id, so /v2/init succeeds with nullopt.
    std::vector<Row> rows{
        {"https://api.example.test/v2/process/notification", "S", notification, "/v2/process/notification?sid=S"},
        {"https://api.example.test/v2/process/notification?sid=old", "S 1", notification,
         "/v2/process/notification?sid=old&sid=S%201"},
        {"https://api.example.test/v2/card/sale", "S", notification, "/v2/card/sale"},
        {"https://api.example.test/v2/init", std::nullopt, notification, "/v2/init"},
        {"https://api.example.test/v2/card/sale", "S", std::nullopt, "/v2/card/sale?sid=S"},
    };
    for (const auto& row : rows) {
        HttpRequest request{HttpMethod::Post, *Url::parse(row.url), {}, "timeout=true"};
        ASSERT_FALSE(sidPlugin(row.sid, row.urls)->onRequest(request)) << row.url;
        EXPECT_EQ(request.url.target(), row.expectedTarget);
        EXPECT_EQ(request.body, "timeout=true");
    }
}

TEST(AddSidToRequestPluginTest, FailsOnAServedPathWithoutSessionId) {
    for (const std::optional<std::string>& sid : {std::optional<std::string>(), std::optional<std::string>("")}) {
        HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test/v2/process/notification"), {}, ""};
        auto failure = sidPlugin(sid, std::vector<std::string>{"/v2/process/notification"})->onRequest(request);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, HttpFailureKind::SessionNotInitialized);
        // The refused request has no query at all, not one with an empty sid.
        EXPECT_FALSE(request.url.encodedQuery);
    }
    // The url list may be absent, as in the last row above, but the callback may not.
    EXPECT_FALSE(AddSidToRequestPlugin::prepare({std::nullopt, nullptr}).isPrepared());
}

}  // namespace
}  // namespace tazu::core

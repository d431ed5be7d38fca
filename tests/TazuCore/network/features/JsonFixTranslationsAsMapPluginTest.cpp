/*
 * Covers the response plugin that turns empty translations and cardTypes lists into empty objects
 * in the answers to configured paths. Each row hands a request and a response to onResponse, which
 * takes the path from the request and edits the response body in place.
 */
#include "TazuCore/network/features/JsonFixTranslationsAsMapPlugin.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(JsonFixTranslationsAsMapPluginTest, RewritesOnlyTheExactEmptyListsOfTheListedPaths) {
    struct Row {
        std::string path;
        std::string body;
        std::string expected;
    };
    // The match is on exact text: a space before [], a filled list or a capital T leaves the body
    // as it is. Nested and repeated occurrences are rewritten too, as the two cardTypes in the
    // second row show. /v2/init/ with its final slash is a different path.
    std::vector<Row> rows{
        {"/v2/init", R"({"translations":[],"cardTypes":[]})", R"({"translations":{},"cardTypes":{}})"},
        {"/v2/init", R"({"a":{"translations":[]},"b":{"cardTypes":[]},"c":{"cardTypes":[]}})",
         R"({"a":{"translations":{}},"b":{"cardTypes":{}},"c":{"cardTypes":{}}})"},
        {"/v2/init", R"({"translations": []})", R"({"translations": []})"},
        {"/v2/init", R"({"translations":["x"]})", R"({"translations":["x"]})"},
        {"/v2/init", R"({"Translations":[]})", R"({"Translations":[]})"},
        {"/v2/status", R"({"translations":[],"cardTypes":[]})", R"({"translations":[],"cardTypes":[]})"},
        {"/v2/init/", R"({"translations":[]})", R"({"translations":[]})"},
    };
    auto plugin = JsonFixTranslationsAsMapPlugin::prepare({std::vector<std::string>{"/v2/init"}}).plugin();
    for (const auto& row : rows) {
        // The added ?q=1 shows that the query takes no part in the comparison of paths.
        HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test" + row.path + "?q=1"), {}, "{}"};
        HttpResponse response{200, {{"Content-Type", "application/json"}}, row.body};
        EXPECT_FALSE(plugin->onResponse(request, response));
        EXPECT_EQ(response.body, row.expected) << row.path << " " << row.body;
    }
}

TEST(JsonFixTranslationsAsMapPluginTest, PrepareNeedsTheUrls) {
    auto refused = JsonFixTranslationsAsMapPlugin::prepare({std::nullopt});
    EXPECT_FALSE(refused.isPrepared());
    EXPECT_EQ(refused.error(), "urls should be passed");
}

}  // namespace
}  // namespace tazu::core

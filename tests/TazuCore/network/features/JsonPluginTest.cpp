/*
 * Tests the check on the content type of answers and the Config behind it. onResponse lets an
 * answer through or returns a failure that carries the answer, and accepts() decides on a bare
 * content type. A Config is changed first and then handed to prepare; its setters report a refused
 * change by returning an error text.
 */
#include "TazuCore/network/features/JsonPlugin.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(JsonPluginTest, NonJsonAnswersFailWithTheAnswerKept) {
    auto plugin = JsonPlugin::prepare({}).plugin();
    ASSERT_TRUE(plugin->serializer());
    HttpRequest request{HttpMethod::Post, *Url::parse("https://api.example.test/v2/status"), {}, "{}"};
    struct Row {
        std::string contentType;
        bool accepted;
    };
    std::vector<Row> rows{{"application/json", true}, {"application/problem+json", true}, {"text/html", false}, {"", false}};
    for (const auto& row : rows) {
        // The status and the body play no part in the check: every row is a 500 with HTML text,
        // and the rows with a JSON content type still pass.
        HttpResponse response{500, {}, "<html>oops</html>"};
        // The empty row sends no Content-Type header at all, and that is refused like a wrong
        // type.
        if (!row.contentType.empty()) response.headers.push_back({"Content-Type", row.contentType});
        auto failure = plugin->onResponse(request, response);
        EXPECT_EQ(!failure, row.accepted) << row.contentType;
        if (failure) {
            EXPECT_EQ(failure->kind, HttpFailureKind::UnexpectedContentType);
            ASSERT_TRUE(failure->response);
            EXPECT_EQ(failure->response->status, 500);
            EXPECT_EQ(failure->response->body, "<html>oops</html>");
        }
    }
}

TEST(JsonPluginTest, ConfigListsGrowAndRefuseToBecomeEmpty) {
    JsonPlugin::Config config;
    EXPECT_EQ(config.acceptContentTypes(), std::vector<std::string>{"application/json"});
    ASSERT_EQ(config.receiveContentTypeMatchers().size(), 1u);

    // A refused empty list leaves the earlier one in force, so the config keeps at least one type.
    EXPECT_EQ(config.setAcceptContentTypes({}), "At least one content type should be provided to acceptContentTypes");
    EXPECT_EQ(config.acceptContentTypes(), std::vector<std::string>{"application/json"});
    EXPECT_TRUE(config.setReceiveContentTypeMatchers({}));
    EXPECT_EQ(config.receiveContentTypeMatchers().size(), 1u);

    config.accept({"text/plain"});
    EXPECT_EQ(config.acceptContentTypes(), (std::vector<std::string>{"application/json", "text/plain"}));
    // accept() adds to the list, while this setter replaces it: text/plain is gone, and the plugin
    // built below refuses it.
    EXPECT_FALSE(config.setAcceptContentTypes({"text/x-json"}));
    auto plugin = JsonPlugin::prepare(config).plugin();
    EXPECT_TRUE(plugin->accepts("text/x-json"));
    EXPECT_TRUE(plugin->accepts("application/ld+json"));  // the default matcher stays
    EXPECT_FALSE(plugin->accepts("text/plain"));
}

}  // namespace
}  // namespace tazu::core

/*
 * Runs a table of translation values through the mapper and checks which of the two alternatives
 * of the result comes back. Text that decodes as a JSON object of the expected shape must give a
 * shared LinkMessage, and all other text must come back as the same string. A row's flag picks the
 * branch, so its message and links count only in the object case.
 */
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tazu::core {
namespace {

TEST(InitResponseTranslationsMapper, ReadsLinkMessagesAndKeepsEverythingElseAsText) {
    struct Link {
        std::optional<std::string> url;
        std::optional<std::string> message;
    };
    struct Row {
        std::string what;
        std::string value;
        bool isLinkMessage;
        std::optional<std::string> message = {};
        std::optional<std::vector<Link>> links = {};
    };
    const std::vector<Row> rows{
        {"plain text", "Pay", false},
        {"empty text", "", false},
        {"brace after a blank", " {\"message\":\"m\"}", false},
        {"brace then no JSON", "{ not json", false},
        {"unclosed object", "{\"message\":\"m\"", false},
        {"object of the wrong shape", "{\"links\":{}}", false},
        {"text after the object", "{} tail", false},
        {"empty object", "{}", true, std::nullopt, std::nullopt},
        {"message with one link",
         R"({"message":"I accept the terms","links":[{"url":"https://t.test","message_link":"terms"}]})", true,
         "I accept the terms", std::vector<Link>{{"https://t.test", "terms"}}},
        {"empty links and other keys", R"({"title":"x","message":"m","links":[]})", true, "m", std::vector<Link>{}},
        {"link without url", R"({"links":[{"message_link":"here"},{}]})", true, std::nullopt,
         std::vector<Link>{{std::nullopt, "here"}, {std::nullopt, std::nullopt}}},
        {"bare keys under the lenient rules", "{message:hello}", true, "hello", std::nullopt},
    };
    const InitResponseTranslationsMapper mapper(std::make_shared<const Json>());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TranslationValue result = mapper.transform(row.value);
        if (!row.isLinkMessage) {
            ASSERT_TRUE(std::holds_alternative<std::string>(result));
            // Compared with the untouched input: the row that starts with a blank stays text,
            // blank included, although a valid object follows it.
            EXPECT_EQ(std::get<std::string>(result), row.value);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const LinkMessage>>(result));
        const auto& linkMessage = std::get<std::shared_ptr<const LinkMessage>>(result);
        EXPECT_EQ(linkMessage->message, row.message);
        // Absent links and an empty list are different results: "{}" gives no list, while
        // "links":[] gives a list of size zero. The assertion also guards the dereferences below.
        ASSERT_EQ(linkMessage->links.has_value(), row.links.has_value());
        if (!row.links) continue;
        ASSERT_EQ(linkMessage->links->size(), row.links->size());
        // Links keep the order of the input, and a link with neither key, such as the second one
        // in "link without url", still takes its place.
        for (std::size_t i = 0; i < row.links->size(); ++i) {
            EXPECT_EQ((*linkMessage->links)[i]->url, (*row.links)[i].url);
            EXPECT_EQ((*linkMessage->links)[i]->message, (*row.links)[i].message);
        }
    }
}

}  // namespace
}  // namespace tazu::core

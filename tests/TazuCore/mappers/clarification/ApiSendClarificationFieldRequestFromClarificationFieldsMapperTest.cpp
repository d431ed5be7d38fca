/*
 * Turns lists of names and values into clarification request bodies and compares the exact JSON.
 * The helper values builds the input in the order given, the mapper transforms it, written
 * serialises the result and withSessionId adds the session id before the comparison. Since whole
 * strings are compared, the order of the fields counts as much as their values.
 */
#include "TazuCore/mappers/clarification/ApiSendClarificationFieldRequestFromClarificationFieldsMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using wire::withSessionId;
using wire::written;
using ClarificationValues = std::vector<std::shared_ptr<const ClarificationFieldValue>>;

// Keeps one entry per pair, repeated names and empty values included, so that dropping and merging
// are left to the mapper under test.
ClarificationValues values(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    ClarificationValues out;
    for (const auto& [name, value] : pairs) out.push_back(ClarificationFieldValue::fromNameWithValue(name, value));
    return out;
}

// The body of "/clarification" as sent: "fields", then the session id.
TEST(ApiSendClarificationFieldRequestFromClarificationFieldsMapperTest, BodyAsSent) {
    struct Row {
        std::string what;
        ClarificationValues input;
        std::string body;
    };
    // The row with a, b and a again tells overwriting from removing and adding anew: a takes the
    // value 3 but stays ahead of b, where a new entry would have put it last. In the last row the
    // input bytes C3 A9 are the UTF-8 form of é and come out unescaped, while the quote, the
    // newline and the single backslash are escaped.
    const std::vector<Row> rows = {
        {"in order", values({{"email", "a@b.c"}, {"phone", "+100"}}),
         R"({"fields":{"email":"a@b.c","phone":"+100"},"sid":"S-1"})"},
        {"empty values dropped, a repeated name keeps its first place with the last value",
         values({{"email", "a"}, {"phone", ""}, {"email", "b"}}), R"({"fields":{"email":"b"},"sid":"S-1"})"},
        {"repeat after another name", values({{"a", "1"}, {"b", "2"}, {"a", "3"}}),
         R"({"fields":{"a":"3","b":"2"},"sid":"S-1"})"},
        {"a later empty value does not remove an earlier one", values({{"a", "1"}, {"a", ""}}),
         R"({"fields":{"a":"1"},"sid":"S-1"})"},
        {"blank is a value", values({{"a", " "}}), R"({"fields":{"a":" "},"sid":"S-1"})"},
        {"all empty still sends the object", values({{"a", ""}, {"b", ""}}), R"({"fields":{},"sid":"S-1"})"},
        {"no values", {}, R"({"fields":{},"sid":"S-1"})"},
        {"a missing entry carries nothing", ClarificationValues{nullptr, ClarificationFieldValue::fromNameWithValue("a", "1")},
         R"({"fields":{"a":"1"},"sid":"S-1"})"},
        {"texts are escaped, not changed", values({{"q\"\n", "\xC3\xA9\\"}}),
         R"({"fields":{"q\"\n":"é\\"},"sid":"S-1"})"},
    };
    const ApiSendClarificationFieldRequestFromClarificationFieldsMapper mapper;
    for (const auto& row : rows) EXPECT_EQ(withSessionId(written(mapper.transform(row.input))), row.body) << row.what;
}

}  // namespace
}  // namespace tazu::core

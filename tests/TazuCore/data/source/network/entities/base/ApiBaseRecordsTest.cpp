/*
 * Checks on small sample records how requests, responses and cards are written, read and compared.
 * Request bodies are written as text, read back as an ordered map and given the session id;
 * answers are decoded and their status and errors inspected; cards are compared by JSON, equality
 * and hash.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/source/network/entities/base/ApiBaseCard.h"
#include "TazuCore/data/source/network/entities/base/ApiBaseRequest.h"
#include "TazuCore/data/source/network/entities/base/ApiBaseResponse.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/utils/json/JsonSampleRecords.h"

namespace tazu::core {
namespace {

// What the network client does to a written request body: read it as an ordered map, put the
// session id last, write it again.
std::string withSessionId(const Json& json, const std::string& body, const std::string& sid) {
    // The ordered map keeps the record's own key order and put adds the new key at the end, so sid
    // follows whatever the record wrote.
    auto map = json.decodeToObjectMap(body);
    EXPECT_TRUE(map.ok()) << body;
    map->put("sid", nlohmann::ordered_json(sid));
    return json.encodeObjectMap(*map);
}

TEST(ApiBaseRequestTest, SessionIdLandsAfterTheRecordsKeys) {
    struct Row {
        sample::SampleRequest request;
        std::string body;
    };
    sample::SampleRequest some;
    some.text = "x";
    some.small = 1;
    some.customer = OrderedMap<std::string, nlohmann::ordered_json>{{"billing", {{"city", "c"}}}};
    // A default record writes {}, which leaves sid as the only key. In the second row the nested
    // customer object passes through the map unchanged.
    const std::vector<Row> rows = {
        {sample::SampleRequest(), R"({"sid":"S-1"})"},
        {some, R"({"text":"x","small":1,"customer":{"billing":{"city":"c"}},"sid":"S-1"})"},
    };
    const Json json;
    for (const auto& row : rows) {
        EXPECT_EQ(withSessionId(json, json.encodeToString(row.request), "S-1"), row.body);
    }
}

TEST(ApiBaseRequestTest, ObjectMapRefusesWhatIsNotAnObject) {
    const Json json;
    // The second text is a quoted string that merely contains braces, and the last is a complete
    // object followed by another, so trailing content is refused too.
    for (const std::string text : {"[]", "\"{}\"", "null", "{\"a\":1", "{} {}"}) {
        EXPECT_FALSE(json.decodeToObjectMap(text).ok()) << text;
    }
}

TEST(ApiBaseResponseTest, StatusAndErrorsKeepNullEmptyAndAbsentApart) {
    struct Row {
        std::string input;
        std::optional<std::string> status;
        std::optional<std::vector<std::string>> errors;
    };
    // Missing and null both give nullopt, while "" and [] stay present but empty, and the quoted
    // word "null" is ordinary text. Unknown keys are skipped however deep their value is.
    const std::vector<Row> rows = {
        {"{}", std::nullopt, std::nullopt},
        {R"({"status":null,"errors":null})", std::nullopt, std::nullopt},
        {R"({"status":"null"})", "null", std::nullopt},
        {R"({"status":"","errors":[]})", "", std::vector<std::string>{}},
        {R"({"errors":["a","b"],"status":"error"})", "error", std::vector<std::string>{"a", "b"}},
        {R"({"unknown":{"deep":[{}]},"status":"s"})", "s", std::nullopt},
    };
    const Json json;
    for (const auto& row : rows) {
        const auto answer = json.decodeFromString<sample::SampleEmptyResponse>(row.input);
        ASSERT_TRUE(answer.ok()) << row.input << ": " << answer.error().message;
        EXPECT_EQ(answer->status, row.status) << row.input;
        EXPECT_EQ(answer->errors, row.errors) << row.input;
    }
}

TEST(ApiBaseCardTest, CvvIsThePayloadsFirstKeyAndCounts) {
    const Json json;
    // The absent third argument writes no key, so year follows pan directly.
    EXPECT_EQ(json.encodeToString(sample::SampleCard("123", "4111", std::nullopt, 1)),
              R"({"cvv":"123","pan":"4111","year":1})");
    // Only the cvv differs within these pairs, so both equality and hash have to take it in.
    EXPECT_NE(sample::SampleCard("1", "4111", std::nullopt, 1), sample::SampleCard("2", "4111", std::nullopt, 1));
    EXPECT_NE(sample::SampleCard("1", "4111", std::nullopt, 1).hashCode(),
              sample::SampleCard("2", "4111", std::nullopt, 1).hashCode());
}

}  // namespace
}  // namespace tazu::core

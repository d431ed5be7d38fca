/*
 * Puts the JSON reader under strain with whole inputs: cut-off bodies, malformed or deeply nested
 * text, values of many megabytes and maps at their size limit. Failures must come back as error
 * values with a fitting message, never as a crash or a partial record. Most cases are read into
 * the sample request, and several also into untyped JSON, because skipping an unknown key, filling
 * a property and building a generic value can each meet the bad text differently.
 */
#include "TazuCore/utils/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/TazuCore/utils/json/JsonSampleRecords.h"

namespace tazu::core {
namespace {

using nlohmann::ordered_json;

std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Covers multi-byte characters, escapes, nested values and an empty item, so that cutting the text
// at each byte also lands inside these.
std::string sampleBody() {
    sample::SampleRequest request;
    request.sid = "S";
    request.text = "caf\xC3\xA9 \"quoted\" \\ \n\xF0\x9F\x98\x80";
    request.small = -5;
    request.big = 9007199254740993;
    request.flag = true;
    request.tags = std::vector<std::string>{"a", ""};
    request.items = std::vector<sample::SampleItem>{{"x", 1}, {}};
    request.labels = OrderedMap<std::string, std::string>{{"k", "v"}};
    request.extra = ordered_json::parse(R"({"n":[1.5,null,{"d":[]}]})");
    request.card = sample::SampleCard("1", "2", "3", 4);
    request.colour = sample::Colour::Red;
    return Json().encodeToString(request);
}

// On success it returns a marker that contains none of the expected error parts, so a search for
// one fails with a readable message.
template <typename T>
std::string readError(std::string_view text) {
    const auto result = Json().decodeFromString<T>(text);
    return result.ok() ? std::string("<read without error>") : result.error().message;
}

// The body is one object whose last byte is its closing brace, so each shorter prefix is
// incomplete, starting with the empty one at length 0. The full body is read first, since
// otherwise the failures would prove nothing.
TEST(JsonTest, EveryTruncationOfABodyFailsCleanly) {
    const std::string body = sampleBody();
    ASSERT_TRUE(Json().decodeFromString<sample::SampleRequest>(body).ok());
    for (std::size_t length = 0; length < body.size(); ++length) {
        const std::string_view prefix(body.data(), length);
        EXPECT_FALSE(Json().decodeFromString<sample::SampleRequest>(prefix).ok()) << length;
        EXPECT_FALSE(Json().decodeFromString<ordered_json>(prefix).ok()) << length;
    }
}

struct BadInputRow {
    std::string name;
    std::string text;
    std::string what;
    std::string whatAsElement = {};  // when reading into ordered_json says it otherwise
};

TEST(JsonTest, HostileInputGivesAnErrorValue) {
    const std::size_t deep = 100'000;
    const std::size_t tenMegabytes = 10 * 1024 * 1024;
    // The depth limit has to stop the reader long before 100,000 levels, or recursion could
    // exhaust the stack. The texts containing a NUL byte are built with an explicit length,
    // because a plain C string would end at that byte.
    const std::vector<BadInputRow> rows = {
        {"deep objects", repeat("{\"a\":", deep) + "1" + repeat("}", deep), "nesting deeper than 512 levels"},
        {"deep unknown value", "{\"zzz\":" + repeat("[", deep) + repeat("]", deep) + "}", "nesting deeper"},
        {"deep known value", "{\"extra\":" + repeat("[{\"x\":", deep) + "}", "nesting deeper"},
        {"unclosed deep nesting", "{\"extra\":" + repeat("[", tenMegabytes), "nesting deeper"},
        {"huge integer", "{\"big\":" + repeat("9", 400) + "}", "outside the 64-bit integer range",
         "number too large for a double"},
        {"huge exponent", "{\"extra\":1e999999999999999999999}", "number too large for a double"},
        {"megabyte of digits", "{\"extra\":" + repeat("7", 1 << 20) + "}", "number too large for a double"},
        {"invalid UTF-8 in a key", "{\"te\xFFxt\":1}", "invalid UTF-8"},
        {"invalid UTF-8 in a skipped value", "{\"zzz\":{\"a\":[\"\xC3\x28\"]},\"text\":\"x\"}", "invalid UTF-8"},
        {"invalid UTF-8 in a bare value", "{\"text\":ab\xE0\x80\x80}", "invalid UTF-8"},
        {"lone surrogate", "{\"text\":\"\\udead\"}", "unpaired UTF-16 surrogate"},
        {"unterminated 10 MB string", "{\"text\":\"" + std::string(tenMegabytes, 'a'), "unterminated string"},
        {"10 MB string then garbage", "{\"text\":\"" + std::string(tenMegabytes, 'a') + "\" x}", "expected ','"},
        {"NUL after the value", std::string("{}\0", 3), "unexpected text after the JSON value"},
        {"binary junk", std::string("\x00\x01\x02\xFF{", 5), "invalid UTF-8"},
    };
    for (const auto& row : rows) {
        // The expected part differs where the target type matters. 400 nines overflow the 64-bit
        // integer of big, but an untyped value would hold them as a double, whose largest value is
        // about 1.8e308.
        const std::string& asElement = row.whatAsElement.empty() ? row.what : row.whatAsElement;
        const std::string asRecord = readError<sample::SampleRequest>(row.text);
        EXPECT_NE(asRecord.find(row.what), std::string::npos) << row.name << ": " << asRecord;
        for (const std::string& message : {readError<ordered_json>(row.text), readError<JsonObjectMap>(row.text)}) {
            EXPECT_NE(message.find(asElement), std::string::npos) << row.name << ": " << message;
        }
    }
}

TEST(JsonTest, LargeButWellFormedInputIsReadCompletely) {
    const std::size_t tenMegabytes = 10 * 1024 * 1024;
    const Json json;

    const auto plain = json.decodeFromString<sample::SampleRequest>("{\"text\":\"" + std::string(tenMegabytes, 'a') + "\"}");
    ASSERT_TRUE(plain.ok()) << plain.error().message;
    EXPECT_EQ(plain->text->size(), tenMegabytes);

    const auto escaped = json.decodeFromString<ordered_json>("[\"" + repeat("\\u00e9\\n", tenMegabytes / 8) + "\"]");
    ASSERT_TRUE(escaped.ok()) << escaped.error().message;
    EXPECT_EQ((*escaped)[0].get_ref<const std::string&>().size(), tenMegabytes / 8 * 3);

    // The same kind of digit run is refused as a number, but a text property keeps the digits as
    // they are and has no range to exceed.
    const auto digits = json.decodeFromString<sample::SampleRequest>("{text:" + repeat("7", 1 << 20) + "}");
    ASSERT_TRUE(digits.ok()) << digits.error().message;
    EXPECT_EQ(digits->text->size(), std::size_t{1} << 20);

    // Many keys: looked up through an index, so this stays linear.
    std::string manyKeys = "{";
    for (int i = 0; i < 100'000; ++i) manyKeys += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Overwrites the comma left by the loop.
    manyKeys.back() = '}';
    const auto object = json.decodeFromString<ordered_json>(manyKeys);
    ASSERT_TRUE(object.ok()) << object.error().message;
    EXPECT_EQ(object->size(), 100'000u);
}

TEST(JsonTest, MapsRefuseMoreEntriesThanTheCap) {
    // Writes the given number of distinct keys and then k0 once more. At the cap that is one pair
    // more than the limit, yet it must pass with k0 as "last", because a repeated key replaces its
    // entry and adds none.
    auto labels = [](std::size_t entries) {
        std::string text = "{labels:{";
        for (std::size_t i = 0; i < entries; ++i) text += "k" + std::to_string(i) + ":v,";
        text += "k0:last}}";
        return text;
    };
    const Json json;
    const auto atCap = json.decodeFromString<sample::SampleRequest>(labels(json::kMaxMapEntries));
    ASSERT_TRUE(atCap.ok()) << atCap.error().message;
    EXPECT_EQ(atCap->labels->size(), json::kMaxMapEntries);
    EXPECT_EQ(*atCap->labels->get("k0"), "last");
    EXPECT_NE(readError<sample::SampleRequest>(labels(json::kMaxMapEntries + 1)).find("more than 10000 entries"),
              std::string::npos);
}

// The values look like card numbers, which an error message must not carry along. Searching for
// just the first four digits also catches a shortened quote. In the last row the value itself is
// valid and the error comes right after it.
TEST(JsonTest, ErrorMessagesNeverQuoteInputValues) {
    const std::vector<std::string> texts = {
        R"({"card":{"cvv":["4111111111111111"]}})",
        R"({"small":"4111111111111111"})",
        R"({"flag":"4111111111111111"})",
        R"({"colour":"4111111111111111"})",
        R"({"text":"4111111111111111" "x"})",
    };
    for (const auto& text : texts) {
        const std::string message = readError<sample::SampleRequest>(text);
        EXPECT_EQ(message.find("4111"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace tazu::core

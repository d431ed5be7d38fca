/*
 * Checks reading text into an ordered_json tree and writing it back. Lenient input is compared
 * with its compact output, strict input with the tree nlohmann's own parser builds, and large or
 * very deep values cover key lookup and the writer's use of the stack.
 */
#include "TazuCore/utils/json/JsonElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TazuCore/utils/json/Json.h"

namespace tazu::core {
namespace {

using nlohmann::ordered_json;

struct RoundTripRow {
    std::string input;
    std::string written;  // empty: reading must fail
    std::string what = {};
};

TEST(JsonElementTest, ReadsLenientTextAndWritesItBackCompactly) {
    // Integers stay exact up to 18446744073709551615; one more no longer fits 64 bits and is
    // written as a double with ".0". Too small a number becomes zero with its sign kept, but one
    // too large is an error: 0.1e310 is 1e309, above the double maximum of about 1.8e308. Text
    // such as 007 is not a JSON number and comes back as a string.
    const std::vector<RoundTripRow> rows = {
        {"{b:1, a:[x, \"y\", true, null, NaN, -Infinity, Infinity]}",
         R"({"b":1,"a":["x","y",true,null,NaN,-Infinity,Infinity]})"},
        {R"({"z":{},"y":[],"x":""})", R"({"z":{},"y":[],"x":""})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"[9223372036854775807,-9223372036854775808,18446744073709551615]",
         "[9223372036854775807,-9223372036854775808,18446744073709551615]"},
        {"9007199254740993", "9007199254740993"},
        {"18446744073709551616", "18446744073709551616.0"},
        {"123456789012345678901234567890", "1.2345678901234568e+29"},
        {"[1.5, 1E2, -0.0, 1e-400, -1e-400, 0.000e99999]", "[1.5,100.0,-0.0,0.0,-0.0,0.0]"},
        {"[007, 1., .5]", R"(["007","1.",".5"])"},
        {"\"\\u00e9\\/\"", "\"\xC3\xA9/\""},
        {"1e400", "", "number too large for a double"},
        {"[-1e400]", "", "number too large for a double"},
        {"[0.1e310]", "", "number too large for a double"},
        {"[1,", "", "unexpected end of input"},
        {"{\"a\":}", "", "expected a value"},
    };
    const Json json;
    for (const auto& row : rows) {
        const auto result = json.decodeFromString<ordered_json>(row.input);
        if (row.written.empty()) {
            ASSERT_FALSE(result.ok()) << row.input;
            // Matches a part of the message, so position details around it may vary.
            EXPECT_NE(result.error().message.find(row.what), std::string::npos) << result.error().message;
            continue;
        }
        ASSERT_TRUE(result.ok()) << row.input << ": " << result.error().message;
        EXPECT_EQ(json.encodeToString(*result), row.written) << row.input;
    }
}

TEST(JsonElementTest, StrictJsonReadsAsTheStrictParserReadsIt) {
    const std::vector<std::string> texts = {
        R"({"sid":"abc","paymentMethods":{"1":{"code":"card","card_types":[{"code":"visa","regExp":"^4\\d*$","minLength":13}]}}})",
        R"([1,-2,3.25,1e10,true,false,null,"\u041f\ud83d\ude00",{"nested":[[[]]]}])",
        R"({"k":{"z":1,"a":2,"m":{"b":[{"c":"d"}]}},"e":[]})",
    };
    const Json json;
    for (const auto& text : texts) {
        const auto ours = json.decodeFromString<ordered_json>(text);
        ASSERT_TRUE(ours.ok()) << ours.error().message;
        // Member order counts here too, because ordered_json keeps its members in a sequence and
        // compares them in turn.
        EXPECT_EQ(*ours, ordered_json::parse(text)) << text;
    }
}

TEST(JsonElementTest, LargeObjectsKeepOrderAndReplaceRepeatedKeys) {
    // Past the size where keys are looked up through a hash index.
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < 40; ++i) {
        const std::string entry = "\"k" + std::to_string(i) + "\":" + std::to_string(i);
        text += entry + ",";
        // The repeated key is sent last but expected at its first place: "k3" stays between "k2"
        // and "k4" and only its value changes to "again".
        expected += (i == 3 ? std::string("\"k3\":\"again\"") : entry) + (i == 39 ? "" : ",");
    }
    text += "\"k3\":\"again\"}";
    expected += "}";
    const Json json;
    const auto result = json.decodeFromString<ordered_json>(text);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(json.encodeToString(*result), expected);
}

TEST(JsonElementTest, WritesDeeplyNestedValuesWithoutRecursion) {
    // Deep enough that a writer calling itself once per level would risk running out of stack. The
    // tree is built in code because the text reader stops at 512 levels.
    constexpr int kDepth = 100'000;
    ordered_json value = ordered_json::array();
    // Starts at 1, since the empty array above is already the innermost level; 99,999 wraps make
    // 100,000 bracket pairs.
    for (int i = 1; i < kDepth; ++i) {
        ordered_json outer = ordered_json::array();
        // Moved, not copied: copying the whole inner tree at each level would make the work grow
        // with the square of the depth.
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    JsonWriter writer;
    json::writeElement(writer, value);
    EXPECT_EQ(writer.text(), std::string(kDepth, '[') + std::string(kDepth, ']'));
}

}  // namespace
}  // namespace tazu::core

/*
 * Pins the exact text JsonWriter produces. Quoting is checked through appendQuoted, which adds to
 * a caller's buffer; structure and numbers go through a writer object that takes begin, key, value
 * and end calls in document order and hands back the result from text(). Whole strings are
 * compared, so a stray space or comma fails.
 */
#include "TazuCore/utils/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

struct QuoteRow {
    std::string input;
    std::string output;
};

TEST(JsonWriterTest, QuotesTextWithStandardEscapesAndReplacesBrokenUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The input with a NUL has an explicit length, because a std::string built from the bare
    // literal would stop at "nul". 0x7F and valid multi-byte text pass through as raw bytes, and
    // the slash stays unescaped.
    const std::vector<QuoteRow> rows = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string("nul\0in", 6), R"("nul\u0000in")"},
        {"\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        {"\xFF", "\"" + fffd + "\""},
        {"a\xC3", "\"a" + fffd + "\""},
        {"\xE2\x82", "\"" + fffd + "\""},                                // truncated sequence: one replacement
        {"\xE2\x82x", "\"" + fffd + "x\""},
        {"\xC0\xAF", "\"" + fffd + fffd + "\""},                         // overlong form
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},              // encoded surrogate
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},   // above U+10FFFF
    };
    for (const auto& row : rows) {
        std::string out;
        JsonWriter::appendQuoted(out, row.input);
        EXPECT_EQ(out, row.output);
    }
}

TEST(JsonWriterTest, WritesCompactStructureWithSeparators) {
    JsonWriter w;
    // After the inner object closes, the array must still know it has elements, or the comma
    // before [] is lost.
    w.beginObject();
    w.key("a");
    w.beginArray();
    w.number(std::int64_t{1});
    w.beginObject();
    w.key("b");
    w.null();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.string("x");
    w.endArray();
    w.key("c");
    w.boolean(true);
    w.key("d");
    w.beginObject();
    w.endObject();
    w.endObject();
    EXPECT_EQ(w.text(), R"({"a":[1,{"b":null},[],"x"],"c":true,"d":{}})");
}

struct NumberRow {
    double value;
    std::string text;
};

TEST(JsonWriterTest, WritesNumbersExactly) {
    JsonWriter w;
    w.beginArray();
    w.number(std::numeric_limits<std::int64_t>::min());
    w.number(std::numeric_limits<std::int64_t>::max());
    w.number(std::numeric_limits<std::uint64_t>::max());
    // 2^53 + 1 has no exact double; a detour through one would print 9007199254740992.
    w.number(std::int64_t{9007199254740993});
    w.endArray();
    EXPECT_EQ(w.text(), "[-9223372036854775808,9223372036854775807,18446744073709551615,9007199254740993]");

    // A whole double keeps its ".0", which tells 1.0 from the integer 1, and negative zero keeps
    // its sign. The last three rows expect bare words that standard JSON does not define.
    const std::vector<NumberRow> rows = {
        {1.0, "1.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {2.5, "2.5"},
        {1e300, "1e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& row : rows) {
        JsonWriter one;
        one.number(row.value);
        EXPECT_EQ(one.text(), row.text);
    }
}

}  // namespace
}  // namespace tazu::core

#include "TazuCore/validators/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(Utf8Text, Utf16LengthCountsHostUnits) {
    struct Row {
        std::string text;
        std::size_t units;
    };
    const std::vector<Row> rows{
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},              // é: two bytes, one unit
        {"\xE2\x82\xAC", 1},          // €: three bytes, one unit
        {"\xF0\x9F\x98\x80", 2},      // an emoji: a surrogate pair
        {"a\xFF" "b", 3},             // a stray byte counts as one replacement character
        {"\xE2\x82", 2},              // a cut sequence: each byte replaced
        {"\xC0\x80", 2},              // over-long encoding of NUL is not a character
    };
    for (const auto& row : rows) {
        EXPECT_EQ(utf8::utf16Length(row.text), row.units) << row.text;
        EXPECT_TRUE(utf8::utf16LengthAtMost(row.text, static_cast<std::int64_t>(row.units)));
        EXPECT_FALSE(utf8::utf16LengthAtMost(row.text, static_cast<std::int64_t>(row.units) - 1));
        EXPECT_TRUE(utf8::utf16LengthWithin(row.text, static_cast<std::int64_t>(row.units),
                                            static_cast<std::int64_t>(row.units)));
    }
    EXPECT_FALSE(utf8::utf16LengthAtMost("", -1));
}

TEST(Utf8Text, TrimRemovesHostWhiteSpaceAtBothEndsOnly) {
    struct Row {
        std::string text;
        std::string trimmed;
    };
    const std::vector<Row> rows{
        {"", ""},
        {"   ", ""},
        {" \t\n\v\f\r a b \r\n", "a b"},
        {"\x1C" "x" "\x1F", "x"},
        {"\xC2\xA0x\xC2\xA0", "x"},                  // no-break space
        {"\xE3\x80\x80x\xE2\x80\xA8", "x"},          // ideographic space, line separator
        {"\xE2\x80\x83" "a\xE2\x80\x83" "b", "a\xE2\x80\x83" "b"},  // em space inside stays
        {"\xC2\x85x", "x"},                          // next line
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},          // zero-width space is not white space
        {"\xC3\xA9 ", "\xC3\xA9"},
    };
    for (const auto& row : rows) EXPECT_EQ(utf8::trimWhitespace(row.text), row.trimmed) << row.text;
}

}  // namespace
}  // namespace tazu::core

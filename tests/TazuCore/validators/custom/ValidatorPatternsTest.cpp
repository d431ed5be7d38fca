/*
 * Guards the built-in regex texts themselves, apart from the validators that use them. Sizes in
 * UTF-16 units catch an accidental edit, compiling catches a syntax error, and a scan over code
 * points shows which letters the card holder class admits.
 */
#include "TazuCore/validators/custom/ValidatorPatterns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TazuCore/validators/RegexPattern.h"
#include "TazuCore/validators/Utf8Text.h"

namespace tazu::core {
namespace {

TEST(ValidatorPatterns, BuiltInPatternsCompileAndHaveTheirSize) {
    struct Row {
        std::string pattern;
        std::size_t units;
    };
    const std::vector<Row> rows{
        {std::string(patterns::kEmail), 161},
        {patterns::cardHolder(), 383},
    };
    // A deliberate change to either pattern needs its number updated here.
    for (const auto& row : rows) {
        EXPECT_EQ(utf8::utf16Length(row.pattern), row.units) << row.pattern;
        const auto compiled = RegexPattern::compile(row.pattern);
        EXPECT_TRUE(compiled->compiled()) << compiled->compileError();
    }
    for (std::string_view p : {patterns::kPostCode, patterns::kExpiry, patterns::kDate, patterns::kAccountNumber, patterns::kAge, patterns::kTwelveDigits,
                               patterns::kPhone, patterns::kYear}) {
        EXPECT_TRUE(RegexPattern::compile(p)->compiled()) << p;
    }
}

// The pattern holds every letter of its ranges and nothing in between.
TEST(ValidatorPatterns, CardHolderClassHoldsExactlyItsLetters) {
    const auto holder = RegexPattern::compile(patterns::cardHolder());
    auto accepts = [&](char32_t cp) {
        std::string word;
        // Encodes the code point as two UTF-8 bytes, which is right only from 0x80 to 0x7FF: 0xE9
        // gives C3 A9. The scan below stays inside that range.
        word.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        word.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        return holder->matchesWhole(word);
    };
    int admitted = 0;
    for (char32_t cp = 0x80; cp < 0x800; ++cp) admitted += accepts(cp) ? 1 : 0;
    // The total catches a letter lost or added anywhere in the scan, which the samples at the
    // range edges below could miss.
    EXPECT_EQ(admitted, 355);
    for (char32_t cp : {0xC0, 0xD6, 0xD8, 0x148, 0x221, 0x24F}) EXPECT_TRUE(accepts(cp)) << std::hex << static_cast<std::uint32_t>(cp);
    for (char32_t cp : {0xBF, 0xD7, 0xF7, 0x149, 0x186, 0x220, 0x222, 0x250}) EXPECT_FALSE(accepts(cp)) << std::hex << static_cast<std::uint32_t>(cp);
}

}  // namespace
}  // namespace tazu::core

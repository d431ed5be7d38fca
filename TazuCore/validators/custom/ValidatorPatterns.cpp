/*
 * Builds the card holder pattern on first use by writing each admitted letter into one bracket
 * class as raw UTF-8, so the pattern must be compiled as UTF-8 text.
 */
#include "TazuCore/validators/custom/ValidatorPatterns.h"

#include <array>

namespace tazu::core::patterns {
namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Latin letters with diacritics admitted in a card holder's name, inclusive ranges.
constexpr std::array<CodePointRange, 21> kHolderLetters{{
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x0148}, {0x014A, 0x0185}, {0x0187, 0x018C},
    {0x0190, 0x0193}, {0x0195, 0x019A}, {0x019D, 0x019E}, {0x01A0, 0x01A5}, {0x01AB, 0x01B0},
    {0x01B2, 0x01B6}, {0x01C4, 0x01DC}, {0x01DE, 0x01ED}, {0x01F0, 0x01F5}, {0x01F8, 0x021B},
    {0x021E, 0x021F}, {0x0221, 0x0221}, {0x0224, 0x0240}, {0x0243, 0x0244}, {0x0246, 0x0249},
    {0x024C, 0x024F},
}};

// Every letter above lies in U+0080..U+07FF: two UTF-8 bytes each.
void appendTwoByteUtf8(std::string& out, char32_t cp) {
    // The first byte carries the bits above the low six, the second the low six: U+00C0 becomes C3
    // 80.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

std::string buildCardHolder() {
    std::string pattern = "^(?:[a-zA-Z";
    for (const auto& range : kHolderLetters) {
        for (char32_t cp = range.first; cp <= range.last; ++cp) appendTwoByteUtf8(pattern, cp);
    }
    // The hyphen is escaped because a bare one between a letter and the dot would be read as a
    // range.
    pattern += R"re(\-.'\s]+ ?){1,2}$)re";
    return pattern;
}

}  // namespace

const std::string& cardHolder() {
    // Initialized once even when threads arrive together; the reference stays valid until program
    // exit.
    static const std::string pattern = buildCardHolder();
    return pattern;
}

}  // namespace tazu::core::patterns

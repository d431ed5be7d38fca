/*
 * Matches the name against the pattern, then applies the limits on hyphens, dots, words and length
 * without spaces; the first failed test ends the check.
 */
#include "TazuCore/validators/custom/CardHolderNameValidator.h"

#include <algorithm>
#include <cstddef>

#include "TazuCore/validators/Utf8Text.h"
#include "TazuCore/validators/custom/ValidatorPatterns.h"

namespace tazu::core {
namespace {

constexpr std::ptrdiff_t kMaxHyphens = 2;
constexpr std::ptrdiff_t kMaxDots = 2;
constexpr std::size_t kMinWords = 2;
constexpr std::size_t kMinCharactersWithoutSpaces = 3;

// Words between single spaces, empty ones at the end not counted ("a  b" has three, one empty).
std::size_t spaceSeparatedWords(std::string_view value) {
    // For an empty or all-space value the search gives npos, and npos + 1 wraps to 0, so kept is
    // empty.
    const std::string_view kept = value.substr(0, value.find_last_not_of(' ') + 1);
    return kept.empty() ? 0 : static_cast<std::size_t>(std::count(kept.begin(), kept.end(), ' ')) + 1;
}

}  // namespace

CardHolderNameValidator::CardHolderNameValidator() : pattern_(compilePattern(patterns::cardHolder())) {}

bool CardHolderNameValidator::validate(std::string_view value) const {
    if (value.empty() || !pattern_->matchesWhole(value)) return false;
    if (std::count(value.begin(), value.end(), '-') > kMaxHyphens) return false;
    if (std::count(value.begin(), value.end(), '.') > kMaxDots) return false;
    if (spaceSeparatedWords(value) < kMinWords) return false;
    // Spaces must not help to reach the minimum: "A B" has two words but leaves only 2 units,
    // below 3, and fails.
    std::string withoutSpaces(value);
    std::erase(withoutSpaces, ' ');
    return utf8::utf16Length(withoutSpaces) >= kMinCharactersWithoutSpaces;
}

}  // namespace tazu::core

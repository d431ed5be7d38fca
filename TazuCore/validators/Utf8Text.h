#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tazu::core::utf8 {

// Typed values arrive as UTF-8, but their limits are counted the way the host platform counts
// string length: in UTF-16 code units. A byte that is not valid UTF-8 counts as one unit (the
// replacement character it would become on the host).
std::size_t utf16Length(std::string_view text);

// utf16Length(text) <= maxUnits, without counting past the limit (a negative limit admits
// nothing).
bool utf16LengthAtMost(std::string_view text, std::int64_t maxUnits);

// minUnits <= utf16Length(text) <= maxUnits, counting no further than needed.
bool utf16LengthWithin(std::string_view text, std::int64_t minUnits, std::int64_t maxUnits);

// The white space that the host platform trims: ASCII controls 9-13 and 28-31, the Unicode
// space separators, NEL and the line and paragraph separators.
bool isWhitespace(char32_t codePoint);

// The text without leading and trailing white space.
std::string_view trimWhitespace(std::string_view text);

}  // namespace tazu::core::utf8

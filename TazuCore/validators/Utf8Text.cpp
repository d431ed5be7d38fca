/*
 * Decodes UTF-8 one code point at a time and derives UTF-16 lengths and trimmed views from it
 * without allocating. The loops advance by the size that decodeOne reports, which is at least 1,
 * so they end on malformed input too. A bad byte takes part as U+FFFD: one unit, and not white
 * space.
 */
#include "TazuCore/validators/Utf8Text.h"

#include <cstdint>

namespace tazu::core::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint;
    std::size_t size;
};

// One code point at the start of a non-empty text; a malformed sequence yields the replacement
// character and consumes a single byte, so decoding always moves forward.
Decoded decodeOne(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t size = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest code point that needs this many bytes. The bytes C0 80 decode to
        // 0, below 0x80, and so are refused as an overlong form.
        size = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() < size) return {kReplacement, 1};
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80) return {kReplacement, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1};
    return {cp, size};
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const Decoded d = decodeOne(text);
        units += d.codePoint >= 0x10000 ? 2 : 1;
        text.remove_prefix(d.size);
    }
    return units;
}

bool utf16LengthAtMost(std::string_view text, std::int64_t maxUnits) {
    std::int64_t units = 0;
    // A surrogate pair can carry the count one past the limit, which still compares as too long. A
    // negative limit skips the loop and fails at 0 <= maxUnits.
    while (units <= maxUnits && !text.empty()) {
        const Decoded d = decodeOne(text);
        units += d.codePoint >= 0x10000 ? 2 : 1;
        text.remove_prefix(d.size);
    }
    return units <= maxUnits;
}

bool utf16LengthWithin(std::string_view text, std::int64_t minUnits, std::int64_t maxUnits) {
    // With minUnits 0 the second limit is -1, which admits nothing, so its negation holds even for
    // the empty text.
    return utf16LengthAtMost(text, maxUnits) && !utf16LengthAtMost(text, minUnits - 1);
}

bool isWhitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trimWhitespace(std::string_view text) {
    // begin == text.size() means that no kept character has been seen yet.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decodeOne(text.substr(pos));
        if (!isWhitespace(d.codePoint)) {
            if (begin == text.size()) begin = pos;
            end = pos + d.size;
        }
        pos += d.size;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace tazu::core::utf8

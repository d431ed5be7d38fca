/*
 * Cuts a date text into segments, reads digit segments as numbers and pads numbers back to two
 * digits, with no shared state. The segments are views into the caller's text, which must outlive
 * them.
 */
#include "TazuCore/domain/entities/DateText.h"

namespace tazu::core::dateText {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        segments.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last separator, even when empty: "1-2-" gives "1", "2" and "".
    segments.push_back(text.substr(start));
    return segments;
}

std::optional<std::int32_t> readDigits(std::string_view segment, std::size_t minDigits, std::size_t maxDigits) {
    if (segment.size() < minDigits || segment.size() > maxDigits) return std::nullopt;
    std::int32_t value = 0;
    for (char c : segment) {
        if (c < '0' || c > '9') return std::nullopt;
        // The size check above bounds this product: nine digits fit 32 bits.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string twoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return value <= 9 ? "0" + text : text;
}

}  // namespace tazu::core::dateText

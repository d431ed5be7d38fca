#include "TazuCore/validators/custom/DecimalInt32.h"

#include <charconv>

namespace tazu::core {

std::optional<std::int32_t> parseDecimalInt32(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; only digits may follow ours.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::int64_t magnitude = 0;
    const char* end = text.data() + text.size();
    // Leading zeros do not count towards the range, so skip them before the bounded parse.
    const char* first = text.data();
    while (first + 1 < end && *first == '0') ++first;
    if (end - first > 10) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(first, end, magnitude);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace tazu::core

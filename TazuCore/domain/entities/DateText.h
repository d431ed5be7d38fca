#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Segments of the date texts that SdkExpiry and SdkDate read and write.
namespace tazu::core::dateText {

// The text cut at every separator; n separators give n + 1 segments, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// A segment of minDigits..maxDigits ASCII decimal digits and nothing else, as a number; absent
// otherwise (signs, spaces, an empty segment). maxDigits stays small enough to fit 32 bits.
std::optional<std::int32_t> readDigits(std::string_view segment, std::size_t minDigits, std::size_t maxDigits);

// Decimal, with a "0" in front of a value of 9 or less ("07", "12").
std::string twoDigits(std::int32_t value);

}  // namespace tazu::core::dateText

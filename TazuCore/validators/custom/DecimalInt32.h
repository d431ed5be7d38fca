#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tazu::core {

// An optional "+" or "-" followed by one or more ASCII digits and nothing else, within the
// 32-bit signed range ("007" is 7); anything else gives none.
std::optional<std::int32_t> parseDecimalInt32(std::string_view text);

}  // namespace tazu::core

#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "zelvoSDK/Export.h"

namespace zelvoSDK {

// Type of a recurring payment. The raw value is the one-letter text the provider reads; the
// enumerator's own number is the integer form.
enum class RecurrentType : std::int64_t {
    R = 0,
    C = 1,
    U = 2,
};

inline constexpr std::array<RecurrentType, 3> kAllRecurrentType{RecurrentType::R, RecurrentType::C,
                                                                RecurrentType::U};

constexpr const std::array<RecurrentType, 3>& allCases(std::type_identity<RecurrentType>) { return kAllRecurrentType; }
// "R", "C", "U"; empty for a value outside the table.
ZELVO_EXPORT std::string_view rawValue(RecurrentType type);

}  // namespace zelvoSDK

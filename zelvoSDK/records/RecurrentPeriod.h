#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "zelvoSDK/Export.h"

namespace zelvoSDK {

// Period of a recurring payment. The raw value is the one-letter text the provider reads; the
// enumerator's own number is the integer form.
enum class RecurrentPeriod : std::int64_t {
    Day = 0,
    Week = 1,
    Month = 2,
    Quarter = 3,
    Year = 4,
};

inline constexpr std::array<RecurrentPeriod, 5> kAllRecurrentPeriod{
    RecurrentPeriod::Day, RecurrentPeriod::Week, RecurrentPeriod::Month, RecurrentPeriod::Quarter,
    RecurrentPeriod::Year};

constexpr const std::array<RecurrentPeriod, 5>& allCases(std::type_identity<RecurrentPeriod>) {
    return kAllRecurrentPeriod;
}
// "D", "W", "M", "Q", "Y"; empty for a value outside the table.
ZELVO_EXPORT std::string_view rawValue(RecurrentPeriod period);
// "Day", "Week", "Month", "Quarter", "Year": the member name of the JSON form.
ZELVO_EXPORT std::string_view caseName(RecurrentPeriod period);

}  // namespace zelvoSDK

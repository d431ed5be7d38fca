#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace zelvoSDK {

// Whether a flow talks to the provider or answers every call from the built-in sample flows.
enum class MockModeType : std::int64_t {
    Off = 0,
    FullSuccessFlow = 1,
    FullDeclineFlow = 2,
};

inline constexpr std::array<MockModeType, 3> kAllMockModeType{MockModeType::Off, MockModeType::FullSuccessFlow,
                                                              MockModeType::FullDeclineFlow};

constexpr const std::array<MockModeType, 3>& allCases(std::type_identity<MockModeType>) { return kAllMockModeType; }
constexpr std::int64_t rawValue(MockModeType mode) { return static_cast<std::int64_t>(mode); }

}  // namespace zelvoSDK

#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace zelvoSDK {

// Result screens the host wants skipped. The raw values are shared with the UI.
enum class ScreenDisplayMode : std::int64_t {
    HideSuccessFinalPage = 1,
    HideDeclineFinalPage = 2,
};

inline constexpr std::array<ScreenDisplayMode, 2> kAllScreenDisplayMode{ScreenDisplayMode::HideSuccessFinalPage,
                                                                        ScreenDisplayMode::HideDeclineFinalPage};

constexpr const std::array<ScreenDisplayMode, 2>& allCases(std::type_identity<ScreenDisplayMode>) {
    return kAllScreenDisplayMode;
}
constexpr std::int64_t rawValue(ScreenDisplayMode mode) { return static_cast<std::int64_t>(mode); }

}  // namespace zelvoSDK

#pragma once

#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// A result screen that the host wants skipped.
enum class ScreenDisplayMode {
    HideSuccessFinalPage = 1,
    HideDeclineFinalPage = 2,
};

int rawValue(ScreenDisplayMode mode);
std::optional<ScreenDisplayMode> screenDisplayModeFromRawValue(int raw);
// Case name: "hideSuccessFinalPage", "hideDeclineFinalPage".
std::string_view name(ScreenDisplayMode mode);

}  // namespace mobileSDK_UI

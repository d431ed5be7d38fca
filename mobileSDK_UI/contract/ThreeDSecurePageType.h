#pragma once

#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// The kind of a 3-D Secure page: version 1, a 3-D Secure 2 page that needs no customer action,
// or a 3-D Secure 2 challenge.
enum class ThreeDSecurePageType {
    ThreeDs1 = 1,
    ThreeDs2Frictionless = 2,
    ThreeDs2Challenge = 3,
};

int rawValue(ThreeDSecurePageType type);
// Nothing for 0 and any integer above 3.
std::optional<ThreeDSecurePageType> threeDSecurePageTypeFromRawValue(int raw);
// Case name: "THREE_DS_1", "THREE_DS_2_FRICTIONLESS", "THREE_DS_2_CHALLENGE".
std::string_view name(ThreeDSecurePageType type);

}  // namespace mobileSDK_UI

#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// The kind of a 3-D Secure page: a version-1 ACS page, a 3-D Secure 2 page that runs without
// the customer, or a 3-D Secure 2 challenge.
enum class ThreeDSecurePageType {
    ThreeDs1,
    ThreeDs2Frictionless,
    ThreeDs2Challenge,
};

inline constexpr std::array<ThreeDSecurePageType, 3> kAllThreeDSecurePageType{
    ThreeDSecurePageType::ThreeDs1,
    ThreeDSecurePageType::ThreeDs2Frictionless,
    ThreeDSecurePageType::ThreeDs2Challenge,
};

// Entry name ("THREE_DS_2_CHALLENGE"); it is also the serial form.
std::string_view name(ThreeDSecurePageType type);

}  // namespace tazu::core

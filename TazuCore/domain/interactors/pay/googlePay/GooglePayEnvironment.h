#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// The Google Pay environment a token was issued in; the provider receives the name in lower case.
enum class GooglePayEnvironment {
    Test,
    Prod,
};

inline constexpr std::array<GooglePayEnvironment, 2> kAllGooglePayEnvironment{
    GooglePayEnvironment::Test,
    GooglePayEnvironment::Prod,
};

// Entry name: "TEST", "PROD".
std::string_view name(GooglePayEnvironment environment);

}  // namespace tazu::core

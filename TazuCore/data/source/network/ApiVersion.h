#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// Version of the provider's REST API; its name in lower case is the first segment of every
// endpoint path. Sessions use V2.
enum class ApiVersion { V1, V2 };

inline constexpr std::array<ApiVersion, 2> kAllApiVersion{ApiVersion::V1, ApiVersion::V2};

constexpr std::string_view name(ApiVersion version) { return version == ApiVersion::V1 ? "V1" : "V2"; }

}  // namespace tazu::core

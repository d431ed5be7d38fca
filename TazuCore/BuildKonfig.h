#pragma once

#include <string_view>

namespace tazu::core {

// Constants of this build of the core.
struct BuildKonfig {
    static constexpr std::string_view coreVersion = "0.12.3";
    static constexpr std::string_view corePackageName = "com.corvanel.tazu.core";
};

}  // namespace tazu::core

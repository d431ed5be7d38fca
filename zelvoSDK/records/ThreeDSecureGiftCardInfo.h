#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelvoSDK {

// Gift-card part of the order's risk data. Every field is optional; fill it by designated
// initialisers or by assignment.
struct ThreeDSecureGiftCardInfo {
    std::optional<std::int64_t> amount{};
    std::optional<std::string> currency{};
    std::optional<std::int64_t> count{};
};

}  // namespace zelvoSDK

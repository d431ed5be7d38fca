#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tazu::core {

// Gift-card part of the purchase risk data. Immutable; compared by identity and shared as
// std::shared_ptr<const ThreeDSecureGiftCardInfo>.
struct ThreeDSecureGiftCardInfo {
    explicit ThreeDSecureGiftCardInfo(std::optional<std::int32_t> amount = std::nullopt,
                                      std::optional<std::string> currency = std::nullopt,
                                      std::optional<std::int32_t> count = std::nullopt);

    // A gift card with every value absent.
    static std::shared_ptr<const ThreeDSecureGiftCardInfo> makeDefault();

    // "amount:…", "count:…", "currency:…", each only when it has a value to sign.
    std::vector<std::string> getParamsForSignature() const;

    std::optional<std::int32_t> amount;
    std::optional<std::string> currency;
    std::optional<std::int32_t> count;
};

}  // namespace tazu::core

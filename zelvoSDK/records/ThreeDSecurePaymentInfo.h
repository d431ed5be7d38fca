#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zelvoSDK/records/ThreeDSecureGiftCardInfo.h"

namespace zelvoSDK {

// Merchant-risk data of the order. Every field is optional; a child may be shared by parents.
struct ThreeDSecurePaymentInfo {
    std::optional<std::string> reorder{};
    std::optional<std::string> preorderPurchase{};
    std::optional<std::string> preorderDate{};
    std::optional<std::string> challengeIndicator{};
    std::optional<std::string> challengeWindow{};
    std::shared_ptr<ThreeDSecureGiftCardInfo> giftCard{};
};

}  // namespace zelvoSDK

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureGiftCardInfo.h"

namespace tazu::core {

// Risk profile of the purchase (reorder, pre-order, challenge, gift card). Immutable; compared
// by identity and shared as std::shared_ptr<const ThreeDSecurePaymentInfo>.
struct ThreeDSecurePaymentInfo {
    explicit ThreeDSecurePaymentInfo(std::optional<std::string> reorder = std::nullopt,
                                     std::optional<std::string> preorderPurchase = std::nullopt,
                                     std::optional<std::string> preorderDate = std::nullopt,
                                     std::optional<std::string> challengeIndicator = std::nullopt,
                                     std::optional<std::string> challengeWindow = std::nullopt,
                                     std::shared_ptr<const ThreeDSecureGiftCardInfo> giftCard = nullptr);

    // A record with every value absent and no gift card.
    static std::shared_ptr<const ThreeDSecurePaymentInfo> makeDefault();

    // The purchase-risk items, each starting with "payment:", gift-card items last.
    std::vector<std::string> getParamsForPaymentRiskSignature() const;

    std::optional<std::string> reorder;
    std::optional<std::string> preorderPurchase;
    std::optional<std::string> preorderDate;
    std::optional<std::string> challengeIndicator;
    std::optional<std::string> challengeWindow;
    std::shared_ptr<const ThreeDSecureGiftCardInfo> giftCard;  // null when absent
};

}  // namespace tazu::core

#pragma once

#include "TazuCore/domain/interactors/pay/applePay/ApplePayRequest.h"

namespace tazu::core {

// A sale paid with Apple Pay ("/apple-pay/sale").
class ApplePaySaleRequest final : public ApplePayRequest {
public:
    explicit ApplePaySaleRequest(std::string token);

    std::string toString() const override;

    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;
};

}  // namespace tazu::core

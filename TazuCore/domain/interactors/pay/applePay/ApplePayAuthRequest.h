#pragma once

#include "TazuCore/domain/interactors/pay/applePay/ApplePayRequest.h"

namespace tazu::core {

// An authorisation paid with Apple Pay ("/apple-pay/auth").
class ApplePayAuthRequest final : public ApplePayRequest {
public:
    explicit ApplePayAuthRequest(std::string token);

    std::string toString() const override;

    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;
};

}  // namespace tazu::core

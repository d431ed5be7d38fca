#pragma once

#include "TazuCore/domain/interactors/pay/googlePay/GooglePayRequest.h"

namespace tazu::core {

// An authorisation paid with Google Pay ("/google-pay/auth").
class GooglePayAuthRequest final : public GooglePayRequest {
public:
    GooglePayAuthRequest(std::string merchantId, std::string token, GooglePayEnvironment environment);

    std::string toString() const override;

    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;
};

}  // namespace tazu::core

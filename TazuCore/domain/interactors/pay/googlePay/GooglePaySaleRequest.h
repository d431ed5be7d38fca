#pragma once

#include "TazuCore/domain/interactors/pay/googlePay/GooglePayRequest.h"

namespace tazu::core {

// A sale paid with Google Pay ("/google-pay/sale").
class GooglePaySaleRequest final : public GooglePayRequest {
public:
    GooglePaySaleRequest(std::string merchantId, std::string token, GooglePayEnvironment environment);

    std::string toString() const override;

    // Payout recipient; none until the host sets it.
    std::shared_ptr<const RecipientInfo> recipientInfo;
};

}  // namespace tazu::core

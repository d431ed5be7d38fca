#pragma once

#include "TazuCore/domain/interactors/pay/googlePay/GooglePayRequest.h"

namespace tazu::core {

// Checks a Google Pay card without taking money ("/google-pay/verify").
class GooglePayVerifyRequest final : public GooglePayRequest {
public:
    GooglePayVerifyRequest(std::string merchantId, std::string token, GooglePayEnvironment environment);

    std::string toString() const override;
};

}  // namespace tazu::core

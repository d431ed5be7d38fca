#pragma once

#include "TazuCore/domain/interactors/pay/applePay/ApplePayRequest.h"

namespace tazu::core {

// Checks an Apple Pay card without taking money ("/apple-pay/verify").
class ApplePayVerifyRequest final : public ApplePayRequest {
public:
    explicit ApplePayVerifyRequest(std::string token);

    std::string toString() const override;
};

}  // namespace tazu::core

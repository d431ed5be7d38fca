#pragma once

#include <string>

#include "TazuCore/domain/interactors/pay/PayRequest.h"

namespace tazu::core {

// Continues the payment that "/init" returned instead of paying anew. Its customer fields are
// kept but never sent.
class PaymentRestoreRequest final : public PayRequest {
public:
    // paymentMethodCode is "".
    PaymentRestoreRequest();

    // Always true.
    bool validate() const override;
    std::string toString() const override;
};

}  // namespace tazu::core

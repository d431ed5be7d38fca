#pragma once

#include <string>

#include "TazuCore/domain/interactors/pay/PayRequest.h"

namespace tazu::core {

// A payment the customer makes on an alternative method's own payment page: nothing is sent to
// pay; the pay use case follows the payment's status for that method.
class ApsSaleRequest final : public PayRequest {
public:
    // `methodCode` is the method's code as "/init" named it; it is also the paymentMethodCode.
    explicit ApsSaleRequest(std::string methodCode);

    // A method code is given.
    bool validate() const override;
    std::string toString() const override;

    const std::string methodCode;
};

}  // namespace tazu::core

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/base/Request.h"
#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelayType.h"

namespace tazu::core {

// How status polling of one payment is started, by the pay and the restore use cases.
class PaymentStatusRequest final : public Request {
public:
    PaymentStatusRequest(PaymentStatusDelayType delayType, std::shared_ptr<const AcsReturnUrl> acsReturnUrl,
                         std::optional<std::string> paymentMethodCode, bool isApsPage);

    // Always true.
    bool validate() const override;
    std::string toString() const;

    const PaymentStatusDelayType delayType;
    // Return address from the sale answer; a 3-D Secure 2 challenge page hands back to it.
    const std::shared_ptr<const AcsReturnUrl> acsReturnUrl;
    // Sent with every status request (set for payments on an alternative method's page).
    const std::optional<std::string> paymentMethodCode;
    // The payment runs on an alternative method's page: no 3-D Secure, clarification or
    // try-again reports.
    const bool isApsPage;
};

}  // namespace tazu::core

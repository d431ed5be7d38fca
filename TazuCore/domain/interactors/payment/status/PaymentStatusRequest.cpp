/*
 * Holds the options for one status polling run and renders them as text. The fields are const, so
 * the constructor's initializer list is the only place that sets them.
 */
#include "TazuCore/domain/interactors/payment/status/PaymentStatusRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

PaymentStatusRequest::PaymentStatusRequest(PaymentStatusDelayType delayType,
                                           std::shared_ptr<const AcsReturnUrl> acsReturnUrl,
                                           std::optional<std::string> paymentMethodCode, bool isApsPage)
    : delayType(delayType),
      acsReturnUrl(std::move(acsReturnUrl)),
      paymentMethodCode(std::move(paymentMethodCode)),
      isApsPage(isApsPage) {}

bool PaymentStatusRequest::validate() const { return true; }

std::string PaymentStatusRequest::toString() const {
    // A missing return-address object and one without an address both reach the builder as an
    // absent value, so a null pointer is not dereferenced here.
    return requestText::Builder("PaymentStatusRequest")
        .text("delayType", name(delayType))
        .text("acsReturnUrl", acsReturnUrl ? acsReturnUrl->returnUrl : std::nullopt)
        .text("paymentMethodCode", paymentMethodCode)
        .flag("isApsPage", isApsPage)
        .str();
}

}  // namespace tazu::core

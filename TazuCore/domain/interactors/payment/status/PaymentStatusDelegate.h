#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/domain/entities/clarification/ClarificationField.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/payment/PaymentStatus.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"

namespace tazu::core {

// What status polling reports about a payment that exists at the provider, on the main thread.
class PaymentStatusDelegate {
public:
    using ClarificationFields = std::vector<std::shared_ptr<const ClarificationField>>;

    virtual ~PaymentStatusDelegate() = default;

    // A bank page is ready to be shown to the customer.
    virtual void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage> threeDSecurePage, bool isCascading,
                                std::shared_ptr<Payment> payment) = 0;
    // The customer came back to the bank page's return address.
    virtual void onThreeDSecureRedirectComplete() = 0;
    // The provider asks for clarification fields.
    virtual void onClarificationFields(ClarificationFields clarificationFields, std::shared_ptr<Payment> payment) = 0;
    // The first status read, or one that differs from the previous.
    virtual void onStatusChanged(PaymentStatus status, std::shared_ptr<Payment> payment) = 0;
    virtual void onCompleteWithSuccess(std::shared_ptr<Payment> payment) = 0;
    // Declined; isTryAgain when the customer may try again.
    virtual void onCompleteWithDecline(bool isTryAgain, std::optional<std::string> paymentMessage,
                                       std::shared_ptr<Payment> payment) = 0;
    virtual void onError(ErrorCode code, const std::string& message) = 0;
    // A bank page the customer is to act on (a challenge or version-1 page) could not be fetched:
    // a failure like onError's, with the same code and message, that came from the bank's address
    // rather than the provider's. A delegate that does not tell the two apart hears onError.
    virtual void onThreeDSecurePageError(ErrorCode code, const std::string& message) { onError(code, message); }
};

}  // namespace tazu::core

/*
 * Fills the core's payment record from the host's values and decides whether a flow may start with
 * them. Setting a 3-D Secure tree converts it at once and remembers a refusal, which
 * checkBeforeFlow later returns. The recurrent data is instead converted at the time of the check.
 */
#include "zelvoSDK/records/PaymentOptions.h"

#include <utility>

#include "zelvoSDK/records/RawValue.h"

namespace zelvoSDK {

PaymentOptions::PaymentOptions(std::int32_t projectID, std::string paymentID, std::int64_t paymentAmount,
                               std::string paymentCurrency)
    : paymentInfo_(tazu::core::PaymentInfo::create(projectID, std::move(paymentID), paymentAmount,
                                                   std::move(paymentCurrency))) {}

// The delegated constructor creates the core record first, so the body can write the optional
// values straight into it.
PaymentOptions::PaymentOptions(std::int32_t projectID, std::string paymentID, std::int64_t paymentAmount,
                               std::string paymentCurrency, std::optional<std::string> paymentDescription,
                               std::optional<std::string> customerID, std::optional<std::string> regionCode,
                               std::optional<std::string> token)
    : PaymentOptions(projectID, std::move(paymentID), paymentAmount, std::move(paymentCurrency)) {
    if (paymentDescription && paymentDescription->empty()) paymentDescription.reset();
    paymentInfo_->paymentDescription = std::move(paymentDescription);
    paymentInfo_->customerId = std::move(customerID);
    paymentInfo_->regionCode = std::move(regionCode);
    paymentInfo_->token = std::move(token);
}

std::optional<PaymentError> PaymentOptions::setThreeDSecureInfo(const ThreeDSecureInfo& info) {
    auto converted = makeCoreThreeDSecureInfo(info);
    if (!converted) {
        // Data from an earlier, accepted tree is removed as well, so a refused tree never leaves
        // the old one in the payment.
        paymentInfo_->threeDSecureInfo = nullptr;
        threeDSecureRefusal_ = converted.error();
        return threeDSecureRefusal_;
    }
    paymentInfo_->threeDSecureInfo = std::move(converted).value();
    // Without this, a corrected tree would still be stopped by the refusal of the one before it.
    threeDSecureRefusal_.reset();
    return std::nullopt;
}

void PaymentOptions::setThreeDSecureInfo(std::nullptr_t) {
    paymentInfo_->threeDSecureInfo = nullptr;
    threeDSecureRefusal_.reset();
}

std::optional<PaymentError> PaymentOptions::checkBeforeFlow() const {
    // An unknown action must not quietly become a sale.
    if (!fromRaw<ActionType>(rawValue(action_))) {
        return PaymentError::illegalArgument("action", std::to_string(rawValue(action_)) + " is not an action");
    }
    if (threeDSecureRefusal_) return threeDSecureRefusal_;
    // The host may change the shared recurrent record after handing it over, so it is converted
    // afresh on each check. Only the error matters here; the converted record is thrown away.
    if (recurrentInfo_) {
        auto core = makeCoreRecurrentInfo(*recurrentInfo_);
        if (!core) return core.error();
    }
    return std::nullopt;
}

}  // namespace zelvoSDK

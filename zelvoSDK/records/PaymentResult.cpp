/*
 * Builds the result that ends a payment flow, turning the core payment into the public record on
 * the way.
 */
#include "zelvoSDK/records/PaymentResult.h"

#include <utility>

namespace zelvoSDK {

PaymentResult::PaymentResult(PaymentStatus status, std::optional<PaymentError> error, std::optional<Payment> payment)
    : status_(status), error_(std::move(error)), payment_(std::move(payment)) {}

PaymentResult makePaymentResultRecord(PaymentStatus status, std::optional<PaymentError> error,
                                      const std::shared_ptr<const tazu::core::Payment>& corePayment) {
    std::optional<Payment> payment;
    // A null core payment leaves the optional empty; the pointer is dereferenced only when set.
    if (corePayment) payment.emplace(*corePayment);
    return PaymentResult(status, std::move(error), std::move(payment));
}

}  // namespace zelvoSDK

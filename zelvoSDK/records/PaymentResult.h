#pragma once

#include <memory>
#include <optional>

#include "zelvoSDK/Export.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "zelvoSDK/records/Payment.h"
#include "zelvoSDK/records/PaymentError.h"
#include "zelvoSDK/records/PaymentStatus.h"

namespace zelvoSDK {

class PaymentResult;

// The one result of a finished flow: the status, the error when there is one, and the public
// payment made from the core payment when there is one.
PaymentResult makePaymentResultRecord(PaymentStatus status, std::optional<PaymentError> error,
                                      const std::shared_ptr<const tazu::core::Payment>& corePayment);

// How a payment flow ended, handed to the host's completion. Only the SDK makes one.
class ZELVO_EXPORT PaymentResult {
public:
    PaymentStatus status() const { return status_; }
    // Present when the flow ended with an error (status 500).
    const std::optional<PaymentError>& error() const { return error_; }
    // Present when the flow ended with a payment.
    const std::optional<Payment>& payment() const { return payment_; }

private:
    friend PaymentResult makePaymentResultRecord(PaymentStatus, std::optional<PaymentError>,
                                                 const std::shared_ptr<const tazu::core::Payment>&);

    PaymentResult(PaymentStatus status, std::optional<PaymentError> error, std::optional<Payment> payment);

    PaymentStatus status_;
    std::optional<PaymentError> error_;
    std::optional<Payment> payment_;
};

}  // namespace zelvoSDK

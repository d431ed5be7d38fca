/*
 * Builds the SDK's error values, including the common form for a refused host value.
 */
#include "zelvoSDK/records/PaymentError.h"

#include <utility>

namespace zelvoSDK {

PaymentError::PaymentError(PaymentErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}

PaymentError PaymentError::illegalArgument(std::string_view field, std::string_view problem) {
    // The field comes first, as in "recurrentInfo.interval: 3000000000 is outside the 32-bit
    // range".
    std::string message(field);
    message.append(": ").append(problem);
    return PaymentError(PaymentErrorCode::IllegalArguments, std::move(message));
}

}  // namespace zelvoSDK

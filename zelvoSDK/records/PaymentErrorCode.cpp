#include "zelvoSDK/records/PaymentErrorCode.h"

#include "zelvoSDK/records/RawValue.h"

namespace zelvoSDK {

static_assert(kAllPaymentErrorCode.size() == tazu::core::kAllErrorCode.size(),
              "the public error codes mirror the core's one by one");

namespace {

tazu::core::ErrorCode coreErrorCodeOf(PaymentErrorCode code) {
    return static_cast<tazu::core::ErrorCode>(rawValue(code));
}

}  // namespace

std::string_view codeString(PaymentErrorCode code) {
    // A value cast from an integer outside the table has no name.
    if (!fromRaw<PaymentErrorCode>(rawValue(code))) return {};
    // The core names its codes for hosts with the same words.
    return tazu::core::exportedName(coreErrorCodeOf(code));
}

PaymentErrorCode paymentErrorCodeOf(tazu::core::ErrorCode code) {
    return static_cast<PaymentErrorCode>(static_cast<std::int64_t>(code));
}

}  // namespace zelvoSDK

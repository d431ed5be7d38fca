#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "zelvoSDK/Export.h"
#include "TazuCore/base/ErrorCode.h"

namespace zelvoSDK {

// Why a flow ended with an error. Position by position the same list as the core's error codes
// (and the UI's mirror of them), so conversion goes by position.
enum class PaymentErrorCode : std::int64_t {
    ServerUnauthorized = 0,
    ServerMethodNotFound = 1,
    ServerApiError = 2,
    ServerContentParsingError = 3,
    NetworkError = 4,
    NetworkIsNotAvailable = 5,
    NetworkTimeout = 6,
    PaymentRequestTypeNotExist = 7,
    PaymentMethodNotAvailable = 8,
    PaymentAlreadyExist = 9,
    PaymentHasFinalStatus = 10,
    PaymentNotFound = 11,
    PaymentTokenNotExist = 12,
    CustomerIdNotExist = 13,
    ClarificationFieldsError = 14,
    SessionNotInitialized = 15,
    IllegalArguments = 16,
    IllegalState = 17,
    Unknown = 18,
};

inline constexpr std::array<PaymentErrorCode, 19> kAllPaymentErrorCode{
    PaymentErrorCode::ServerUnauthorized,
    PaymentErrorCode::ServerMethodNotFound,
    PaymentErrorCode::ServerApiError,
    PaymentErrorCode::ServerContentParsingError,
    PaymentErrorCode::NetworkError,
    PaymentErrorCode::NetworkIsNotAvailable,
    PaymentErrorCode::NetworkTimeout,
    PaymentErrorCode::PaymentRequestTypeNotExist,
    PaymentErrorCode::PaymentMethodNotAvailable,
    PaymentErrorCode::PaymentAlreadyExist,
    PaymentErrorCode::PaymentHasFinalStatus,
    PaymentErrorCode::PaymentNotFound,
    PaymentErrorCode::PaymentTokenNotExist,
    PaymentErrorCode::CustomerIdNotExist,
    PaymentErrorCode::ClarificationFieldsError,
    PaymentErrorCode::SessionNotInitialized,
    PaymentErrorCode::IllegalArguments,
    PaymentErrorCode::IllegalState,
    PaymentErrorCode::Unknown,
};

constexpr const std::array<PaymentErrorCode, 19>& allCases(std::type_identity<PaymentErrorCode>) {
    return kAllPaymentErrorCode;
}
constexpr std::int64_t rawValue(PaymentErrorCode code) { return static_cast<std::int64_t>(code); }

// The case name as hosts read it: "networkTimeout", ...
ZELVO_EXPORT std::string_view codeString(PaymentErrorCode code);

// The code at the same position as the core's.
PaymentErrorCode paymentErrorCodeOf(tazu::core::ErrorCode code);

}  // namespace zelvoSDK

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// The failure vocabulary reported to delegates. The order is part of the contract: the UI and
// the facade mirror it position by position (0 to 18).
enum class ErrorCode {
    ServerUnauthorized,
    ServerMethodNotFound,
    ServerApiError,
    ServerContentParsingError,
    NetworkError,
    NetworkIsNotAvailable,
    NetworkTimeout,
    PaymentRequestTypeNotExist,
    PaymentMethodNotAvailable,
    PaymentAlreadyExist,
    PaymentHasFinalStatus,
    PaymentNotFound,
    PaymentTokenNotExist,
    CustomerIdNotExist,
    ClarificationFieldsError,
    SessionNotInitialized,
    IllegalArguments,
    IllegalState,
    Unknown,
};

inline constexpr std::array<ErrorCode, 19> kAllErrorCode{
    ErrorCode::ServerUnauthorized,
    ErrorCode::ServerMethodNotFound,
    ErrorCode::ServerApiError,
    ErrorCode::ServerContentParsingError,
    ErrorCode::NetworkError,
    ErrorCode::NetworkIsNotAvailable,
    ErrorCode::NetworkTimeout,
    ErrorCode::PaymentRequestTypeNotExist,
    ErrorCode::PaymentMethodNotAvailable,
    ErrorCode::PaymentAlreadyExist,
    ErrorCode::PaymentHasFinalStatus,
    ErrorCode::PaymentNotFound,
    ErrorCode::PaymentTokenNotExist,
    ErrorCode::CustomerIdNotExist,
    ErrorCode::ClarificationFieldsError,
    ErrorCode::SessionNotInitialized,
    ErrorCode::IllegalArguments,
    ErrorCode::IllegalState,
    ErrorCode::Unknown,
};

// Entry name: "SERVER_UNAUTHORIZED", ...
std::string_view name(ErrorCode code);
// Name under which hosts see the entry: "serverUnauthorized", ...
std::string_view exportedName(ErrorCode code);
// Simple type name of the failure the code stands for; none for Unknown.
std::optional<std::string_view> exceptionName(ErrorCode code);

struct ErrorCodeCompanion {
    // The first code whose exception name equals the simple name of the failure's own type (no
    // match by inheritance); Unknown when none does or when there is no failure.
    static ErrorCode from(const Throwable& exception);
    static ErrorCode from(const ThrowablePtr& exception);
    // The first named code whose exception name equals the text exactly; Unknown otherwise.
    static ErrorCode from(std::string_view exceptionName);
    static const std::array<ErrorCode, 19>& values() { return kAllErrorCode; }
};

}  // namespace tazu::core

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// The kinds of failure the UI is told about. The order is fixed: the facade maps the core's
// error codes onto it position by position and numbers its public codes 0 to 18 by it.
enum class CoreErrorCode {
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

inline constexpr std::size_t kCoreErrorCodeCount = 19;

// Every case in its fixed order; a case's index here is its position 0 to 18.
const std::array<CoreErrorCode, kCoreErrorCodeCount>& allCoreErrorCodes();

// Raw value: the case name as the contract spells it ("serverUnauthorized", ..., "unknown").
std::string_view rawValue(CoreErrorCode code);
// Exact case names only: "unknown" gives Unknown, "Unknown" and "UNKNOWN" give nothing.
std::optional<CoreErrorCode> coreErrorCodeFromRawValue(std::string_view raw);

}  // namespace mobileSDK_UI

/*
 * Maps each error code to its three texts through one constant table, and maps a failure back to a
 * code by searching that table. Forward lookups index by the enumerator's position, so the rows,
 * the enum and kAllErrorCode must change together. The reverse lookup compares simple type names,
 * so a row must carry exactly the text the exception's simpleName() returns, or that failure is
 * reported as Unknown.
 */
#include "TazuCore/base/ErrorCode.h"

#include <cstddef>

namespace tazu::core {
namespace {

// The views point at string literals, so the texts handed out stay valid for the whole run.
struct Entry {
    std::string_view name;
    std::string_view exportedName;
    std::string_view exceptionName;  // empty: none
};

// Indexed by the enumerator's position.
constexpr std::array<Entry, 19> kEntries{{
    {"SERVER_UNAUTHORIZED", "serverUnauthorized", "ServerUnauthorizedException"},
    {"SERVER_METHOD_NOT_FOUND", "serverMethodNotFound", "ServerMethodNotFoundException"},
    {"SERVER_API_ERROR", "serverApiError", "ServerApiException"},
    {"SERVER_CONTENT_PARSING_ERROR", "serverContentParsingError", "ServerContentParsingException"},
    {"NETWORK_ERROR", "networkError", "NetworkException"},
    {"NETWORK_IS_NOT_AVAILABLE", "networkIsNotAvailable", "NetworkIsNotAvailableException"},
    {"NETWORK_TIMEOUT", "networkTimeout", "NetworkTimeoutException"},
    {"PAYMENT_REQUEST_TYPE_NOT_EXIST", "paymentRequestTypeNotExist", "PaymentRequestTypeNotExistException"},
    {"PAYMENT_METHOD_NOT_AVAILABLE", "paymentMethodNotAvailable", "PaymentMethodDoesNotExist"},
    {"PAYMENT_ALREADY_EXIST", "paymentAlreadyExist", "PaymentAlreadyExistException"},
    {"PAYMENT_HAS_FINAL_STATUS", "paymentHasFinalStatus", "PaymentHasFinalStatusException"},
    {"PAYMENT_NOT_FOUND", "paymentNotFound", "PaymentNotFoundException"},
    {"PAYMENT_TOKEN_NOT_EXIST", "paymentTokenNotExist", "PaymentTokenNotExistException"},
    {"CUSTOMER_ID_NOT_EXIST", "customerIdNotExist", "CustomerIdNotExistException"},
    {"CLARIFICATION_FIELDS_ERROR", "clarificationFieldsError", "ClarificationFieldsException"},
    {"SESSION_NOT_INITIALIZED", "sessionNotInitialized", "SessionNotInitializedException"},
    {"ILLEGAL_ARGUMENTS", "illegalArguments", "IllegalArgumentException"},
    {"ILLEGAL_STATE", "illegalState", "IllegalStateException"},
    {"UNKNOWN", "unknown", ""},
}};

// Precondition: code is a declared enumerator, since the index is not checked. NetworkTimeout, for
// example, is position 6 and selects the "NETWORK_TIMEOUT" row.
const Entry& entryOf(ErrorCode code) { return kEntries[static_cast<std::size_t>(code)]; }

}  // namespace

std::string_view name(ErrorCode code) { return entryOf(code).name; }

std::string_view exportedName(ErrorCode code) { return entryOf(code).exportedName; }

std::optional<std::string_view> exceptionName(ErrorCode code) {
    const auto& entry = entryOf(code);
    if (entry.exceptionName.empty()) return std::nullopt;
    return entry.exceptionName;
}

ErrorCode ErrorCodeCompanion::from(std::string_view name) {
    for (ErrorCode code : kAllErrorCode) {
        // Unknown has no exception name and is skipped here, so an empty text matches no row.
        // "PaymentMethodDoesNotExist" gives PaymentMethodNotAvailable, whereas the entry name
        // "PAYMENT_METHOD_NOT_AVAILABLE" gives Unknown.
        if (auto candidate = exceptionName(code); candidate && *candidate == name) return code;
    }
    return ErrorCode::Unknown;
}

ErrorCode ErrorCodeCompanion::from(const Throwable& exception) { return from(exception.simpleName()); }

ErrorCode ErrorCodeCompanion::from(const ThrowablePtr& exception) {
    return exception ? from(*exception) : ErrorCode::Unknown;
}

}  // namespace tazu::core

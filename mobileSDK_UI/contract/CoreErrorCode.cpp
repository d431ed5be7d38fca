/*
 * Converts failure kinds to and from their contract spelling and lists them in order, all from one
 * constant table, so that the list and both conversions agree.
 */
#include "mobileSDK_UI/contract/CoreErrorCode.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// Row order must follow the enum, since the list of all cases is copied from it. The size is fixed
// at the declared count: an extra row does not compile, but a missing one does, leaving a last row
// that pairs ServerUnauthorized with an empty text.
constexpr EnumTable<CoreErrorCode, std::string_view, kCoreErrorCodeCount> kCoreErrorCodeRawValues{{{
    {CoreErrorCode::ServerUnauthorized, "serverUnauthorized"},
    {CoreErrorCode::ServerMethodNotFound, "serverMethodNotFound"},
    {CoreErrorCode::ServerApiError, "serverApiError"},
    {CoreErrorCode::ServerContentParsingError, "serverContentParsingError"},
    {CoreErrorCode::NetworkError, "networkError"},
    {CoreErrorCode::NetworkIsNotAvailable, "networkIsNotAvailable"},
    {CoreErrorCode::NetworkTimeout, "networkTimeout"},
    {CoreErrorCode::PaymentRequestTypeNotExist, "paymentRequestTypeNotExist"},
    {CoreErrorCode::PaymentMethodNotAvailable, "paymentMethodNotAvailable"},
    {CoreErrorCode::PaymentAlreadyExist, "paymentAlreadyExist"},
    {CoreErrorCode::PaymentHasFinalStatus, "paymentHasFinalStatus"},
    {CoreErrorCode::PaymentNotFound, "paymentNotFound"},
    {CoreErrorCode::PaymentTokenNotExist, "paymentTokenNotExist"},
    {CoreErrorCode::CustomerIdNotExist, "customerIdNotExist"},
    {CoreErrorCode::ClarificationFieldsError, "clarificationFieldsError"},
    {CoreErrorCode::SessionNotInitialized, "sessionNotInitialized"},
    {CoreErrorCode::IllegalArguments, "illegalArguments"},
    {CoreErrorCode::IllegalState, "illegalState"},
    {CoreErrorCode::Unknown, "unknown"},
}}};

// Kept at namespace scope so that the reference handed out by allCoreErrorCodes stays valid for
// the whole run.
constexpr auto kAllCoreErrorCodes = kCoreErrorCodeRawValues.allCases();

}  // namespace

const std::array<CoreErrorCode, kCoreErrorCodeCount>& allCoreErrorCodes() { return kAllCoreErrorCodes; }
std::string_view rawValue(CoreErrorCode code) { return kCoreErrorCodeRawValues.rawValue(code); }
std::optional<CoreErrorCode> coreErrorCodeFromRawValue(std::string_view raw) { return kCoreErrorCodeRawValues.fromRawValue(raw); }

}  // namespace mobileSDK_UI

/*
 * Translates core enum entries to the UI's by looking them up in constant tables, one table for
 * each conversion. An entry missing from its table gets the fallback given at the call, so no
 * conversion can fail.
 */
#include "zelvoSDK/adapters/CoreEnumConversions.h"

#include <array>
#include <utility>

namespace zelvoSDK {
namespace {

// Goes through the rows from the top and stops at the first hit, so of two rows with the same core
// entry the later one has no effect.
template <typename From, typename To, std::size_t N>
To firstMatch(const std::array<std::pair<From, To>, N>& rows, From wanted, To fallback) {
    for (const auto& [from, to] : rows) {
        if (from == wanted) return to;
    }
    return fallback;
}

}  // namespace

mobileSDK_UI::FieldServerType mapCoreFieldServerType(tazu::core::FieldServerType type) {
    using Core = tazu::core::FieldServerType;
    using Ui = mobileSDK_UI::FieldServerType;
    // Keep the count equal to the number of rows. Too many rows do not compile, but too few leave
    // zero-valued pairs at the end, and an unlisted core entry with the value 0 would match one of
    // them instead of reaching the fallback.
    static constexpr std::array<std::pair<Core, Ui>, 10> rows{{
        {Core::Text, Ui::Text},
        {Core::Tel, Ui::Tel},
        {Core::Password, Ui::Password},
        {Core::File, Ui::File},
        {Core::Textarea, Ui::Textarea},
        {Core::Number, Ui::Number},
        {Core::Search, Ui::Search},
        {Core::Url, Ui::Url},
        {Core::Email, Ui::Email},
        {Core::Date, Ui::Date},
    }};
    return firstMatch(rows, type, Ui::Text);
}

mobileSDK_UI::PaymentMethodType mapCorePaymentMethodType(tazu::core::PaymentMethodType type) {
    using Core = tazu::core::PaymentMethodType;
    using Ui = mobileSDK_UI::PaymentMethodType;
    static constexpr std::array<std::pair<Core, Ui>, 3> rows{{
        {Core::Card, Ui::Card},
        {Core::GooglePay, Ui::GooglePay},
        {Core::ApplePay, Ui::ApplePay},
    }};
    // A method added to the core is shown as Aps until it gets a row of its own.
    return firstMatch(rows, type, Ui::Aps);
}

mobileSDK_UI::CoreErrorCode mapCoreErrorCode(tazu::core::ErrorCode code) {
    using Core = tazu::core::ErrorCode;
    using Ui = mobileSDK_UI::CoreErrorCode;
    // The last row gives the same answer as the fallback, so Unknown in the UI means either the
    // core's own Unknown or a code without a row.
    static constexpr std::array<std::pair<Core, Ui>, 19> rows{{
        {Core::ServerUnauthorized, Ui::ServerUnauthorized},
        {Core::ServerMethodNotFound, Ui::ServerMethodNotFound},
        {Core::ServerApiError, Ui::ServerApiError},
        {Core::ServerContentParsingError, Ui::ServerContentParsingError},
        {Core::NetworkError, Ui::NetworkError},
        {Core::NetworkIsNotAvailable, Ui::NetworkIsNotAvailable},
        {Core::NetworkTimeout, Ui::NetworkTimeout},
        {Core::PaymentRequestTypeNotExist, Ui::PaymentRequestTypeNotExist},
        {Core::PaymentMethodNotAvailable, Ui::PaymentMethodNotAvailable},
        {Core::PaymentAlreadyExist, Ui::PaymentAlreadyExist},
        {Core::PaymentHasFinalStatus, Ui::PaymentHasFinalStatus},
        {Core::PaymentNotFound, Ui::PaymentNotFound},
        {Core::PaymentTokenNotExist, Ui::PaymentTokenNotExist},
        {Core::CustomerIdNotExist, Ui::CustomerIdNotExist},
        {Core::ClarificationFieldsError, Ui::ClarificationFieldsError},
        {Core::SessionNotInitialized, Ui::SessionNotInitialized},
        {Core::IllegalArguments, Ui::IllegalArguments},
        {Core::IllegalState, Ui::IllegalState},
        {Core::Unknown, Ui::Unknown},
    }};
    return firstMatch(rows, code, Ui::Unknown);
}

}  // namespace zelvoSDK

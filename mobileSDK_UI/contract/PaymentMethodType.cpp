/*
 * Converts payment method kinds to their wire names and back through one table, so the two
 * directions cannot disagree.
 */
#include "mobileSDK_UI/contract/PaymentMethodType.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// A new kind needs a row here, a larger size argument and an entry in kAllPaymentMethodType.
constexpr EnumTable<PaymentMethodType, std::string_view, 4> kPaymentMethodTypeRawValues{{{
    {PaymentMethodType::Card, "card"},
    {PaymentMethodType::Aps, "aps"},
    {PaymentMethodType::GooglePay, "googlePay"},
    {PaymentMethodType::ApplePay, "applePay"},
}}};

}  // namespace

std::string_view rawValue(PaymentMethodType type) { return kPaymentMethodTypeRawValues.rawValue(type); }
std::optional<PaymentMethodType> paymentMethodTypeFromRawValue(std::string_view raw) {
    return kPaymentMethodTypeRawValues.fromRawValue(raw);
}

}  // namespace mobileSDK_UI

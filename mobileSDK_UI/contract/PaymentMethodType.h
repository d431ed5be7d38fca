#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// The kind of a payment method as the UI tells them apart.
enum class PaymentMethodType {
    Card,
    Aps,
    GooglePay,
    ApplePay,
};

inline constexpr std::array<PaymentMethodType, 4> kAllPaymentMethodType{
    PaymentMethodType::Card,
    PaymentMethodType::Aps,
    PaymentMethodType::GooglePay,
    PaymentMethodType::ApplePay,
};

// Raw value, which is also the wire name: "card", "aps", "googlePay", "applePay".
std::string_view rawValue(PaymentMethodType type);
// Exact raw values only ("google_pay" gives nothing).
std::optional<PaymentMethodType> paymentMethodTypeFromRawValue(std::string_view raw);

}  // namespace mobileSDK_UI

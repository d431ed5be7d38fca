#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tazu::core {

// The kind of a payment method, told by the provider's method code. Aps stands for every
// method that is paid on the provider's payment page.
enum class PaymentMethodType {
    Card,
    GooglePay,
    ApplePay,
    Aps,
};

inline constexpr std::array<PaymentMethodType, 4> kAllPaymentMethodType{
    PaymentMethodType::Card,
    PaymentMethodType::GooglePay,
    PaymentMethodType::ApplePay,
    PaymentMethodType::Aps,
};

// Entry name ("GOOGLE_PAY"); the serial form writes this, not the value.
std::string_view name(PaymentMethodType type);
// The provider's method code ("card", "google_pay_host", "apple_pay_core"; "" for Aps).
std::string_view value(PaymentMethodType type);

struct PaymentMethodTypeCompanion {
    // The entry whose code equals `code` exactly; Aps for every other code and for none.
    static PaymentMethodType from(std::optional<std::string_view> code);
};

}  // namespace tazu::core

#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// What the payment flow does next for a payment: finish (SUCCESS, FAIL, DECLINE), let the
// customer try again, run a 3-D Secure step, ask for clarification, or keep polling.
enum class PaymentFlow {
    Success,
    Fail,
    D3S,
    Processing,
    TryAgain,
    Decline,
    Clarification,
};

inline constexpr std::array<PaymentFlow, 7> kAllPaymentFlow{
    PaymentFlow::Success,  PaymentFlow::Fail,    PaymentFlow::D3S,           PaymentFlow::Processing,
    PaymentFlow::TryAgain, PaymentFlow::Decline, PaymentFlow::Clarification,
};

// Entry name ("TRY_AGAIN"); it is also the serial form.
std::string_view name(PaymentFlow flow);
bool isFinal(PaymentFlow flow);

}  // namespace tazu::core

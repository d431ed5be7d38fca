#pragma once

#include <array>
#include <string_view>

namespace tazu::core {

// Where status polling pauses in each cycle: Before each status request, or After it (so the
// first request goes out at once).
enum class PaymentStatusDelayType {
    Before,
    After,
};

inline constexpr std::array<PaymentStatusDelayType, 2> kAllPaymentStatusDelayType{
    PaymentStatusDelayType::Before,
    PaymentStatusDelayType::After,
};

// Entry name: "BEFORE", "AFTER".
std::string_view name(PaymentStatusDelayType type);

}  // namespace tazu::core

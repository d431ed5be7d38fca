/*
 * Gives the outcomes of a payment flow fixed numbers and lists them in a table, through which
 * fromRaw turns 200 into ClosedByUser and 201 into nullopt.
 */
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace zelvoSDK {

// How a payment flow ended, as the host's completion sees it.
enum class PaymentStatus : std::int64_t {
    Success = 0,
    Decline = 100,
    ClosedByUser = 200,
    Error = 500,
};

// A status left out of this table would not be found by fromRaw.
inline constexpr std::array<PaymentStatus, 4> kAllPaymentStatus{PaymentStatus::Success, PaymentStatus::Decline,
                                                                PaymentStatus::ClosedByUser, PaymentStatus::Error};

constexpr const std::array<PaymentStatus, 4>& allCases(std::type_identity<PaymentStatus>) { return kAllPaymentStatus; }
constexpr std::int64_t rawValue(PaymentStatus status) { return static_cast<std::int64_t>(status); }

}  // namespace zelvoSDK

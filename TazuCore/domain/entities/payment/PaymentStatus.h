#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "TazuCore/domain/entities/payment/PaymentFlow.h"

namespace tazu::core {

// The provider's payment statuses the core knows, each with the status texts the provider
// sends for it, whether it is final, and the flow it selects.
enum class PaymentStatus {
    Processing,
    AwaitingRedirectResult,
    Awaiting3dsResult,
    AwaitingCapture,
    Canceled,
    Success,
    Decline,
    AwaitingCustomer,
    AwaitingClarification,
    RefundProcessing,
    ReversalProcessing,
    RefundReversalProcessing,
    Refunded,
    Reversed,
    PartiallyRefunded,
    AwaitingConfirmation,
    // No provider text selects it; it only exists with its own flow.
    Unknown,
};

inline constexpr std::array<PaymentStatus, 17> kAllPaymentStatus{
    PaymentStatus::Processing,
    PaymentStatus::AwaitingRedirectResult,
    PaymentStatus::Awaiting3dsResult,
    PaymentStatus::AwaitingCapture,
    PaymentStatus::Canceled,
    PaymentStatus::Success,
    PaymentStatus::Decline,
    PaymentStatus::AwaitingCustomer,
    PaymentStatus::AwaitingClarification,
    PaymentStatus::RefundProcessing,
    PaymentStatus::ReversalProcessing,
    PaymentStatus::RefundReversalProcessing,
    PaymentStatus::Refunded,
    PaymentStatus::Reversed,
    PaymentStatus::PartiallyRefunded,
    PaymentStatus::AwaitingConfirmation,
    PaymentStatus::Unknown,
};

// Entry name ("AWAITING_3DS_RESULT"); it is also the serial form, never a provider text.
std::string_view name(PaymentStatus status);
// The provider's texts for the status, in order; empty for Unknown.
std::span<const std::string_view> values(PaymentStatus status);
// Whether the status itself is final; independent of the finality of its flow.
bool isFinal(PaymentStatus status);
PaymentFlow groupStatus(PaymentStatus status);

struct PaymentStatusCompanion {
    // The status whose provider texts contain `status` exactly (no trimming, no case folding);
    // absent for any other text. Unknown is never the answer.
    static std::optional<PaymentStatus> from(std::string_view status);
};

}  // namespace tazu::core

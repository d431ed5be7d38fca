#pragma once

#include <optional>
#include <string_view>

#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"

namespace tazu::core {

// The embedded status answer that mock mode plays for `status`; absent for the statuses that
// have no sample.
std::optional<std::string_view> mockStatusAnswer(PaymentStatus status);

// A scripted status that stays current for `duration`.
template <PaymentStatus S>
class MockLastingStatus final : public MockBaseStatus {
public:
    explicit MockLastingStatus(std::optional<Duration> duration) : MockBaseStatus(duration, mockStatusAnswer(S), S) {}
};

// A scripted status that is answered once.
template <PaymentStatus S>
class MockOnceStatus final : public MockBaseStatus {
public:
    MockOnceStatus() : MockBaseStatus(std::nullopt, mockStatusAnswer(S), S) {}
};

using MockProcessingStatus = MockLastingStatus<PaymentStatus::Processing>;
using MockAwaitingRedirectResultStatus = MockLastingStatus<PaymentStatus::AwaitingRedirectResult>;
using MockAwaitingCaptureStatus = MockLastingStatus<PaymentStatus::AwaitingCapture>;
using MockCanceledStatus = MockOnceStatus<PaymentStatus::Canceled>;
using MockSuccessStatus = MockOnceStatus<PaymentStatus::Success>;
using MockDeclineStatus = MockOnceStatus<PaymentStatus::Decline>;
using MockAwaitingCustomerStatus = MockLastingStatus<PaymentStatus::AwaitingCustomer>;
using MockAwaitingClarificationStatus = MockOnceStatus<PaymentStatus::AwaitingClarification>;
using MockRefundProcessingStatus = MockLastingStatus<PaymentStatus::RefundProcessing>;
using MockReversalProcessingStatus = MockLastingStatus<PaymentStatus::ReversalProcessing>;
using MockRefundedStatus = MockLastingStatus<PaymentStatus::Refunded>;
using MockReversedStatus = MockLastingStatus<PaymentStatus::Reversed>;
using MockPartiallyRefundedStatus = MockLastingStatus<PaymentStatus::PartiallyRefunded>;
using MockAwaitingConfirmationStatus = MockLastingStatus<PaymentStatus::AwaitingConfirmation>;

}  // namespace tazu::core

/*
 * Chooses the embedded sample answer for a payment status, on behalf of the scripted status
 * templates.
 */
#include "TazuCore/mock/payment/statuses/MockStatuses.h"

#include "TazuCore/data/source/network/mock/response/MockResponses.h"

namespace tazu::core {

std::optional<std::string_view> mockStatusAnswer(PaymentStatus status) {
    switch (status) {
        case PaymentStatus::Processing:
            return mock::response::CardPaymentStatusProcessing;
        case PaymentStatus::Success:
            return mock::response::CardPaymentStatusSuccess;
        case PaymentStatus::Decline:
            return mock::response::CardPaymentStatusDecline;
        case PaymentStatus::AwaitingClarification:
            return mock::response::CardPaymentStatusAwaitingClarification;
        // A scripted status that lands here, such as Canceled or Refunded, still has its payment
        // status but no content.
        default:
            return std::nullopt;
    }
}

}  // namespace tazu::core

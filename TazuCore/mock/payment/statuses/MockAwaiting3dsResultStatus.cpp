/*
 * Picks one of two embedded 3-D Secure answers by the flag and hands it to the base without a
 * duration, which is what makes the status a one-time answer.
 */
#include "TazuCore/mock/payment/statuses/MockAwaiting3dsResultStatus.h"

#include "TazuCore/data/source/network/mock/response/MockResponses.h"

namespace tazu::core {

MockAwaiting3dsResultStatus::MockAwaiting3dsResultStatus(bool cascading)
    : MockBaseStatus(std::nullopt,
                     cascading ? mock::response::CardPaymentStatusAwaiting3dsResultCascading
                               : mock::response::CardPaymentStatusAwaiting3dsResult,
                     PaymentStatus::Awaiting3dsResult),
      cascading_(cascading) {}

}  // namespace tazu::core

/*
 * Checks what a finished flow hands back: an error made of a code and a message, and a result that
 * joins a status with an optional error and an optional payment.
 */
#include "zelvoSDK/records/PaymentResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace zelvoSDK {
namespace {

TEST(PaymentError, AnswersCodeCodeStringAndMessageUnchanged) {
    // The outer spaces and the colon would reveal trimming or reformatting of the message.
    const PaymentError error(PaymentErrorCode::NetworkTimeout, "  timed out: 30 s ");
    EXPECT_EQ(rawValue(error.code()), 6);
    EXPECT_EQ(error.codeString(), "networkTimeout");
    EXPECT_EQ(error.message(), "  timed out: 30 s ");
}

TEST(PaymentResult, HoldsWhatTheFlowEndedWith) {
    // A null core payment must read as no payment, and a user closing the flow is not an error.
    const auto closed = makePaymentResultRecord(PaymentStatus::ClosedByUser, std::nullopt, nullptr);
    EXPECT_EQ(rawValue(closed.status()), 200);
    EXPECT_FALSE(closed.error());
    EXPECT_FALSE(closed.payment());

    const auto failed =
        makePaymentResultRecord(PaymentStatus::Error, PaymentError(PaymentErrorCode::Unknown, "no session"), nullptr);
    EXPECT_EQ(rawValue(failed.status()), 500);
    ASSERT_TRUE(failed.error());
    EXPECT_EQ(failed.error()->code(), PaymentErrorCode::Unknown);
    EXPECT_EQ(failed.error()->message(), "no session");
    EXPECT_FALSE(failed.payment());

    tazu::core::PaymentFields fields;
    fields.id = "pay-1";
    fields.status = tazu::core::PaymentStatus::Success;
    fields.sum = 1250;
    const auto core = std::make_shared<const tazu::core::Payment>(fields);
    const auto succeeded = makePaymentResultRecord(PaymentStatus::Success, std::nullopt, core);
    EXPECT_EQ(succeeded.status(), PaymentStatus::Success);
    EXPECT_FALSE(succeeded.error());
    ASSERT_TRUE(succeeded.payment());
    EXPECT_EQ(succeeded.payment()->id, "pay-1");
    // The core status is an enum, while the record carries its entry name as text.
    EXPECT_EQ(succeeded.payment()->status, "SUCCESS");
    EXPECT_EQ(succeeded.payment()->sum, 1250);
}

}  // namespace
}  // namespace zelvoSDK

/*
 * Checks payment statuses and the payment flows they are grouped into. The status table serves two
 * tests: one compares the properties of each entry, the other sends each provider text back
 * through the lookup. A text that matches nothing gives no status at all, and a last test checks
 * the flows by themselves.
 */
#include "TazuCore/domain/entities/payment/PaymentStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::core {
namespace {

// One status with everything expected of it.
struct StatusRow {
    PaymentStatus status;
    std::string_view name;
    // A list, because the number of provider texts varies: Processing has two and Unknown has
    // none, so no text leads to Unknown.
    std::vector<std::string_view> texts;
    // Finality of the status itself, which is not derived from the flow. The two agree in every
    // row but the last, so computing one from the other would look right until Unknown turned up.
    bool isFinal;
    PaymentFlow flow;
};

// Declaration order matters: the ordinal of each entry is its row index.
const std::vector<StatusRow> kStatusTable{
    {PaymentStatus::Processing, "PROCESSING", {"processing", "external processing"}, false, PaymentFlow::Processing},
    {PaymentStatus::AwaitingRedirectResult, "AWAITING_REDIRECT_RESULT", {"awaiting redirect result"}, false,
     PaymentFlow::Processing},
    {PaymentStatus::Awaiting3dsResult, "AWAITING_3DS_RESULT", {"awaiting 3ds result"}, false, PaymentFlow::D3S},
    {PaymentStatus::AwaitingCapture, "AWAITING_CAPTURE", {"awaiting capture"}, true, PaymentFlow::Success},
    {PaymentStatus::Canceled, "CANCELED", {"canceled"}, true, PaymentFlow::Fail},
    {PaymentStatus::Success, "SUCCESS", {"success"}, true, PaymentFlow::Success},
    {PaymentStatus::Decline, "DECLINE", {"decline"}, true, PaymentFlow::Decline},
    {PaymentStatus::AwaitingCustomer, "AWAITING_CUSTOMER", {"awaiting customer"}, true, PaymentFlow::TryAgain},
    {PaymentStatus::AwaitingClarification, "AWAITING_CLARIFICATION", {"awaiting clarification"}, false,
     PaymentFlow::Clarification},
    {PaymentStatus::RefundProcessing, "REFUND_PROCESSING", {"refund processing"}, true, PaymentFlow::Success},
    {PaymentStatus::ReversalProcessing, "REVERSAL_PROCESSING", {"reversal processing"}, true, PaymentFlow::Success},
    {PaymentStatus::RefundReversalProcessing, "REFUND_REVERSAL_PROCESSING", {"refund reversal processing"}, true,
     PaymentFlow::Success},
    {PaymentStatus::Refunded, "REFUNDED", {"refunded"}, true, PaymentFlow::Success},
    {PaymentStatus::Reversed, "REVERSED", {"reversed"}, true, PaymentFlow::Success},
    {PaymentStatus::PartiallyRefunded, "PARTIALLY_REFUNDED", {"partially refunded"}, true, PaymentFlow::Success},
    {PaymentStatus::AwaitingConfirmation, "AWAITING_CONFIRMATION", {"awaiting confirmation"}, true,
     PaymentFlow::Success},
    // Not final although its flow is.
    {PaymentStatus::Unknown, "UNKNOWN", {}, false, PaymentFlow::Fail},
};

TEST(PaymentStatus, EveryEntryHasItsNameTextsFinalityAndFlowInDeclarationOrder) {
    // The loop indexes both sequences with the same number, so their sizes must agree before it
    // starts. A new status needs a row at its own position in the table.
    ASSERT_EQ(kAllPaymentStatus.size(), kStatusTable.size());
    for (std::size_t i = 0; i < kStatusTable.size(); ++i) {
        const StatusRow& row = kStatusTable[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kAllPaymentStatus[i], row.status);
        EXPECT_EQ(name(row.status), row.name);
        const auto texts = values(row.status);
        // Copied into a vector so that contents and order can be compared at once: for Processing,
        // "processing" must come before "external processing".
        EXPECT_EQ(std::vector<std::string_view>(texts.begin(), texts.end()), row.texts);
        EXPECT_EQ(isFinal(row.status), row.isFinal);
        EXPECT_EQ(groupStatus(row.status), row.flow);
    }
}

TEST(PaymentStatus, EachProviderTextSelectsItsOwnEntry) {
    for (const StatusRow& row : kStatusTable) {
        // Makes no pass for Unknown, whose list is empty.
        for (std::string_view text : row.texts) {
            SCOPED_TRACE(text);
            // The lookup gives an optional, so this fails on a missing status as well as on a
            // wrong one.
            EXPECT_EQ(PaymentStatusCompanion::from(text), row.status);
        }
    }
}

TEST(PaymentStatus, FromMatchesExactlyAndNeverFallsBackToUnknown) {
    // Near misses of real texts: other case, blanks at the ends, a doubled blank, a tab or
    // underscore in place of the blank, and "declined" for "decline". Entry names such as
    // "AWAITING_3DS_RESULT" are not accepted either.
    const std::vector<std::string> noMatch{
        "Processing",  " success",         "success ",     "SUCCESS",          "",
        "UNKNOWN",     "unknown",          "AWAITING_3DS_RESULT", "awaiting_3ds_result", "awaiting  capture",
        "awaiting\tcapture", "refund_processing", "external  processing", "declined",
    };
    for (const std::string& text : noMatch) {
        SCOPED_TRACE("[" + text + "]");
        // An empty result keeps an unrecognised text apart from the Unknown status, which would
        // bring the Fail flow with it.
        EXPECT_EQ(PaymentStatusCompanion::from(text), std::nullopt);
    }
}

TEST(PaymentFlow, EveryEntryHasItsNameAndFinalityInDeclarationOrder) {
    struct FlowRow {
        PaymentFlow flow;
        std::string_view name;
        bool isFinal;
    };
    // TryAgain counts as final, in line with AwaitingCustomer, the status that is grouped into it.
    // The flows that are not final are D3S, Processing and Clarification.
    const std::vector<FlowRow> table{
        {PaymentFlow::Success, "SUCCESS", true},   {PaymentFlow::Fail, "FAIL", true},
        {PaymentFlow::D3S, "D3S", false},          {PaymentFlow::Processing, "PROCESSING", false},
        {PaymentFlow::TryAgain, "TRY_AGAIN", true}, {PaymentFlow::Decline, "DECLINE", true},
        {PaymentFlow::Clarification, "CLARIFICATION", false},
    };
    ASSERT_EQ(kAllPaymentFlow.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(kAllPaymentFlow[i], table[i].flow);
        EXPECT_EQ(name(table[i].flow), table[i].name);
        EXPECT_EQ(isFinal(table[i].flow), table[i].isFinal);
    }
}

}  // namespace
}  // namespace tazu::core

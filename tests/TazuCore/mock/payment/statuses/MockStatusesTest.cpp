/*
 * Checks what each scripted status reports: how long it lasts, which payment status it stands for
 * and which answer text it plays. Ordinary statuses go through one table, while the 3DS status,
 * whose answer depends on a flag, is checked by parsing its JSON. Error statuses are checked
 * apart, because they carry an exception in place of an answer and a payment status.
 */
#include "TazuCore/mock/payment/statuses/MockStatuses.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "TazuCore/base/exceptions/IsNetworkUnavailableException.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/mock/payment/statuses/MockAwaiting3dsResultStatus.h"
#include "TazuCore/mock/payment/statuses/MockErrorStatus.h"

namespace tazu::core {
namespace {

namespace samples = mock::response;

// Keeps a missing duration as nullopt, so a status that has none stays distinct from one that
// lasts 0 ms.
std::optional<std::int64_t> millisOf(const MockBaseStatus& status) {
    if (!status.duration()) return std::nullopt;
    return status.duration()->millis();
}

TEST(MockStatuses, EachStatusPlaysItsSampleForItsDuration) {
    const auto d = Duration::millis(1500);
    struct Row {
        const char* name;
        std::shared_ptr<const MockBaseStatus> status;
        std::optional<std::int64_t> millis;
        PaymentStatus paymentStatus;
        // Empty when the status is expected to have no answer text at all.
        std::optional<std::string_view> content;
    };
    // Statuses built from d must report 1500, and those built without an argument must report no
    // duration. The last row passes nullopt to a status that can take a duration: it then reports
    // none but still plays the processing sample.
    const std::vector<Row> rows = {
        {"processing", std::make_shared<MockProcessingStatus>(d), 1500, PaymentStatus::Processing,
         samples::CardPaymentStatusProcessing},
        {"awaiting redirect", std::make_shared<MockAwaitingRedirectResultStatus>(d), 1500,
         PaymentStatus::AwaitingRedirectResult, std::nullopt},
        {"awaiting capture", std::make_shared<MockAwaitingCaptureStatus>(d), 1500, PaymentStatus::AwaitingCapture,
         std::nullopt},
        {"canceled", std::make_shared<MockCanceledStatus>(), std::nullopt, PaymentStatus::Canceled, std::nullopt},
        {"success", std::make_shared<MockSuccessStatus>(), std::nullopt, PaymentStatus::Success,
         samples::CardPaymentStatusSuccess},
        {"decline", std::make_shared<MockDeclineStatus>(), std::nullopt, PaymentStatus::Decline,
         samples::CardPaymentStatusDecline},
        {"awaiting customer", std::make_shared<MockAwaitingCustomerStatus>(d), 1500, PaymentStatus::AwaitingCustomer,
         std::nullopt},
        {"awaiting clarification", std::make_shared<MockAwaitingClarificationStatus>(), std::nullopt,
         PaymentStatus::AwaitingClarification, samples::CardPaymentStatusAwaitingClarification},
        {"refund processing", std::make_shared<MockRefundProcessingStatus>(d), 1500, PaymentStatus::RefundProcessing,
         std::nullopt},
        {"reversal processing", std::make_shared<MockReversalProcessingStatus>(d), 1500,
         PaymentStatus::ReversalProcessing, std::nullopt},
        {"refunded", std::make_shared<MockRefundedStatus>(d), 1500, PaymentStatus::Refunded, std::nullopt},
        {"reversed", std::make_shared<MockReversedStatus>(d), 1500, PaymentStatus::Reversed, std::nullopt},
        {"partially refunded", std::make_shared<MockPartiallyRefundedStatus>(d), 1500,
         PaymentStatus::PartiallyRefunded, std::nullopt},
        {"awaiting confirmation", std::make_shared<MockAwaitingConfirmationStatus>(d), 1500,
         PaymentStatus::AwaitingConfirmation, std::nullopt},
        {"lasting status without a duration", std::make_shared<MockProcessingStatus>(std::nullopt), std::nullopt,
         PaymentStatus::Processing, samples::CardPaymentStatusProcessing},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(millisOf(*row.status), row.millis) << row.name;
        EXPECT_EQ(row.status->paymentStatus(), row.paymentStatus) << row.name;
        // Presence is compared first and fatally, since the check below dereferences both
        // optionals. A row where both are empty passes here and skips that check.
        ASSERT_EQ(row.status->content().has_value(), row.content.has_value()) << row.name;
        if (row.content) {
            // Both sides are character pointers, so this compares addresses: the status has to
            // expose the embedded sample itself, and a copy with equal text would fail. The length
            // is not compared.
            EXPECT_EQ(row.status->content()->data(), row.content->data()) << row.name << ": the embedded sample";
        }
    }
}

TEST(MockStatuses, AnAwaiting3dsStatusPlaysTheAnswerWithItsCascadingFlag) {
    // Both values are played, so an answer with a fixed flag would fail in one of the two rounds.
    for (const bool cascading : {true, false}) {
        const MockAwaiting3dsResultStatus status(cascading);
        EXPECT_EQ(status.cascading(), cascading);
        EXPECT_FALSE(status.duration().has_value());
        EXPECT_EQ(status.paymentStatus(), PaymentStatus::Awaiting3dsResult);
        ASSERT_TRUE(status.content().has_value());

        // The text is parsed because the flag has to show up as a value inside the answer.
        // Malformed JSON or a missing key makes parse or at throw, which fails the test as well.
        const auto answer = nlohmann::ordered_json::parse(*status.content());
        const auto& payment = answer.at("payment");
        EXPECT_EQ(payment.at("status"), "awaiting 3ds result");
        EXPECT_EQ(payment.at("cascading_with_redirect"), cascading) << "cascading " << cascading;
        EXPECT_TRUE(payment.at("acs").is_object());
    }
}

TEST(MockStatuses, AnErrorStatusFailsWithItsExceptionAndHasNoAnswer) {
    const auto failure = std::make_shared<const IllegalStateException>("scripted");
    const MockErrorStatus status(Duration::seconds(3), failure);
    // Compares pointers: the status must hand back the same exception object that the script
    // supplied.
    EXPECT_EQ(status.exception(), failure);
    EXPECT_EQ(millisOf(status), 3000);
    EXPECT_FALSE(status.content().has_value());
    EXPECT_FALSE(status.paymentStatus().has_value());
    // An ordinary exception must not be taken for an offline failure, even though it comes from an
    // error status.
    EXPECT_FALSE(isNetworkUnavailableException(status.exception()));

    // Null stands for no exception given, and the status must then supply a plain Exception. The
    // fatal check on the next line protects the dereference after it.
    const MockErrorStatus withoutException(std::nullopt, nullptr);
    ASSERT_NE(withoutException.exception(), nullptr) << "a poll must fail with something";
    EXPECT_EQ(withoutException.exception()->simpleName(), "Exception");
}

TEST(MockStatuses, ANetworkStatusFailsAsOfflineWithAFreshException) {
    const MockNetworkIsNotAvailableStatus first(Duration::seconds(1));
    const MockNetworkIsNotAvailableStatus second(std::nullopt);

    // Reads the exception through the base type, so the offline failure must also be visible to
    // code that knows just MockErrorStatus.
    const MockErrorStatus& asError = first;
    EXPECT_TRUE(isNetworkUnavailableException(asError.exception()));
    EXPECT_EQ(first.exception()->message(), "Network is not available for http request");
    EXPECT_EQ(millisOf(first), 1000);
    EXPECT_FALSE(first.content().has_value());
    EXPECT_FALSE(first.paymentStatus().has_value());
    // Two statuses must not share one exception object, even though both describe the same
    // failure.
    EXPECT_NE(first.exception(), second.exception());
}

}  // namespace
}  // namespace tazu::core

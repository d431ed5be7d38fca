/*
 * Checks how a Payment gets its values. Built from PaymentFields, it derives the method type from
 * the method and the flow from the status wherever these are left out. The full constructor stores
 * what it is given, so an absent flow stays absent there. After building, the tests change only
 * the json text.
 */
#include "TazuCore/domain/entities/payment/Payment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(Payment, BuiltWithNothingHasOnlyTheDefaults) {
    const Payment payment;
    // The method type and the sum have values even without input. Aps is also what an unknown
    // method gives, so it does not show that a method was set.
    EXPECT_EQ(payment.paymentMethodType, PaymentMethodType::Aps);
    EXPECT_EQ(payment.sum, 0);
    EXPECT_EQ(payment.status, std::nullopt);
    // Without a status there is nothing to derive a flow from, so it stays absent and does not
    // become Fail.
    EXPECT_EQ(payment.paymentFlow, std::nullopt);
    EXPECT_EQ(payment.id, std::nullopt);
    EXPECT_EQ(payment.method, std::nullopt);
    EXPECT_EQ(payment.account, nullptr);
    EXPECT_EQ(payment.acs, nullptr);
    EXPECT_EQ(payment.threeds2, nullptr);
    EXPECT_EQ(payment.clarificationFields, std::nullopt);
    EXPECT_EQ(payment.completeFields, std::nullopt);
    EXPECT_EQ(payment.cascadingWithRedirect, std::nullopt);
    EXPECT_EQ(payment.recurringId, std::nullopt);
    EXPECT_EQ(payment.json, std::nullopt);
}

TEST(Payment, FieldsLeftOutFollowFromMethodAndStatusWhileGivenOnesAreKept) {
    struct Row {
        const char* what;
        // The rows use designated initialisers, which must follow the order in which PaymentFields
        // declares its members, or the table does not compile.
        PaymentFields fields;
        PaymentMethodType type;
        std::optional<PaymentFlow> flow;
    };
    // A given value beats the derived one: method "card" with type ApplePay stays ApplePay, and
    // AwaitingCustomer with flow Success does not become TryAgain. In the last row "awaiting
    // customer" is only the server's status text; it is not looked up, so the flow stays absent.
    const std::vector<Row> table{
        {"card method", {.method = "card"}, PaymentMethodType::Card, std::nullopt},
        {"google pay method", {.method = "google_pay_host"}, PaymentMethodType::GooglePay, std::nullopt},
        {"apple pay method", {.method = "apple_pay_core"}, PaymentMethodType::ApplePay, std::nullopt},
        {"unknown method", {.method = "qiwi"}, PaymentMethodType::Aps, std::nullopt},
        {"method in other case", {.method = "Card"}, PaymentMethodType::Aps, std::nullopt},
        {"given type wins over method", {.method = "card", .paymentMethodType = PaymentMethodType::ApplePay},
         PaymentMethodType::ApplePay, std::nullopt},
        {"awaiting customer", {.status = PaymentStatus::AwaitingCustomer}, PaymentMethodType::Aps,
         PaymentFlow::TryAgain},
        {"awaiting 3ds", {.status = PaymentStatus::Awaiting3dsResult}, PaymentMethodType::Aps, PaymentFlow::D3S},
        {"unknown status", {.status = PaymentStatus::Unknown}, PaymentMethodType::Aps, PaymentFlow::Fail},
        {"given flow wins over status", {.status = PaymentStatus::AwaitingCustomer, .paymentFlow = PaymentFlow::Success},
         PaymentMethodType::Aps, PaymentFlow::Success},
        {"status text alone selects no flow", {.serverStatusName = "awaiting customer"}, PaymentMethodType::Aps,
         std::nullopt},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        const Payment payment(row.fields);
        EXPECT_EQ(payment.paymentMethodType, row.type);
        EXPECT_EQ(payment.paymentFlow, row.flow);
        // Deriving must not alter its source: "qiwi" is kept as the method although the type
        // becomes Aps.
        EXPECT_EQ(payment.method, row.fields.method);
        EXPECT_EQ(payment.status, row.fields.status);
    }
}

TEST(Payment, FullConstructorStoresEveryFieldUnchanged) {
    // The status is Success and the flow is passed as absent. PaymentFields with the same status
    // would derive the flow Success; here it must stay nullopt.
    const Payment payment("p1", "success", PaymentStatus::Success, std::nullopt, std::nullopt, std::nullopt,
                          PaymentMethodType::Card, std::nullopt, std::nullopt, nullptr, 0, nullptr, nullptr,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(payment.status, PaymentStatus::Success);
    EXPECT_EQ(payment.paymentFlow, std::nullopt);
    EXPECT_EQ(payment.method, std::nullopt);
    EXPECT_EQ(payment.paymentMethodType, PaymentMethodType::Card);
}

TEST(Payment, JsonCanBeReplacedWhileTheFieldsStay) {
    // Held as a non-const Payment, since json is assigned below.
    const auto payment = std::make_shared<Payment>(PaymentFields{.id = "p1", .sum = 1500});
    payment->json = "{\"id\":\"p1\"}";
    EXPECT_EQ(payment->json, "{\"id\":\"p1\"}");
    payment->json = std::nullopt;
    EXPECT_EQ(payment->json, std::nullopt);
    // The id and sum came from PaymentFields and are not read from json, so replacing or clearing
    // the text leaves them as they were.
    EXPECT_EQ(payment->id, "p1");
    EXPECT_EQ(payment->sum, 1500);
}

}  // namespace
}  // namespace tazu::core

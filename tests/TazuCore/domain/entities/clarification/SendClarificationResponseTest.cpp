/*
 * Checks that SendClarificationResponse compares and hashes its payment by object identity, and
 * that its text form names the payment without giving away fields such as the token. A null
 * payment is a normal state with a fixed hash and text.
 */
#include "TazuCore/domain/entities/clarification/SendClarificationResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tazu::core {
namespace {

TEST(SendClarificationResponse, ComparesAndHashesItsPaymentByIdentity) {
    const auto payment = std::make_shared<Payment>(PaymentFields{.id = "p1"});
    // Has the same field values as payment but is a separate object, so a comparison by content
    // would wrongly find the two equal.
    const auto twin = std::make_shared<Payment>(PaymentFields{.id = "p1"});
    struct Row {
        const char* what;
        std::shared_ptr<Payment> a;
        std::shared_ptr<Payment> b;
        bool equal;
    };
    const std::vector<Row> table{
        {"both without a payment", nullptr, nullptr, true},
        {"the same payment", payment, payment, true},
        {"two payments built alike", payment, twin, false},
        {"one without a payment", payment, nullptr, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        const SendClarificationResponse a(row.a);
        const SendClarificationResponse b(row.b);
        EXPECT_EQ(a == b, row.equal);
        // Only equal responses must agree on the hash; unequal ones are allowed to collide, so
        // nothing is checked for them.
        if (row.equal) {
            EXPECT_EQ(a.hashCode(), b.hashCode());
        }
    }
    EXPECT_EQ(SendClarificationResponse(nullptr).hashCode(), 0);
}

TEST(SendClarificationResponse, TextFormNamesThePaymentWithoutItsFields) {
    EXPECT_EQ(SendClarificationResponse(nullptr).toString(), "SendClarificationResponse(payment=null)");

    const auto payment = std::make_shared<Payment>(PaymentFields{.id = "p1", .token = "tok-secret"});
    const std::string text = SendClarificationResponse(payment).toString();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. What follows the @ is not fixed, so it is not compared.
    EXPECT_EQ(text.rfind("SendClarificationResponse(payment=Payment@", 0), 0u) << text;
    EXPECT_EQ(text.find("tok-secret"), std::string::npos) << text;
    EXPECT_EQ(text.back(), ')');
}

}  // namespace
}  // namespace tazu::core

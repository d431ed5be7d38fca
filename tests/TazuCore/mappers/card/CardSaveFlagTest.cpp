/*
 * Checks when a card payment request asks the provider to keep the card. One test runs
 * cardSaveFlag over a table of request kind, wallet save mode and customer choice; the other puts
 * the flag for the never-save mode into an ApiCardSaleRequest and compares the JSON that is
 * written. The tests share no state, so they can run in any order.
 */
#include "TazuCore/mappers/card/CardSaveFlag.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TazuCore/data/source/network/entities/sale/card/ApiCardSaleRequest.h"
#include "tests/TazuCore/data/source/network/entities/SentBody.h"

namespace tazu::core {
namespace {

using Kind = CardSaveRequestKind;
using Mode = WalletSaveMode;

TEST(CardSaveFlagTest, FollowsTheMethodsWalletSaveMode) {
    struct Row {
        Kind kind;
        // Empty when no card method is offered. No mode in the table behaves the same way: with
        // the choice true, a sale gives false here but an authorisation gives true.
        std::optional<Mode> mode;
        bool choice;
        bool sent;
    };
    const std::vector<Row> rows = {
        // Never: no payment asks the provider to keep the card, an authorisation included.
        {Kind::NewCardSale, Mode::NeverSaveCustomerPaymentData, true, false},
        {Kind::NewCardSale, Mode::NeverSaveCustomerPaymentData, false, false},
        {Kind::CardAuth, Mode::NeverSaveCustomerPaymentData, true, false},
        {Kind::CardAuth, Mode::NeverSaveCustomerPaymentData, false, false},
        // Ask: the customer's choice.
        {Kind::NewCardSale, Mode::AskCustomerBeforeSave, true, true},
        {Kind::NewCardSale, Mode::AskCustomerBeforeSave, false, false},
        {Kind::CardAuth, Mode::AskCustomerBeforeSave, true, true},
        {Kind::CardAuth, Mode::AskCustomerBeforeSave, false, false},
        // Always: a sale is saved whatever the customer chose; an authorisation keeps the choice.
        {Kind::NewCardSale, Mode::AlwaysSaveCustomerPaymentData, false, true},
        {Kind::NewCardSale, Mode::AlwaysSaveCustomerPaymentData, true, true},
        {Kind::CardAuth, Mode::AlwaysSaveCustomerPaymentData, false, false},
        {Kind::CardAuth, Mode::AlwaysSaveCustomerPaymentData, true, true},
        // No card method offered: a sale is not saved; an authorisation keeps the choice.
        {Kind::NewCardSale, std::nullopt, true, false},
        {Kind::CardAuth, std::nullopt, true, true},
        {Kind::CardAuth, std::nullopt, false, false},
    };
    for (const auto& row : rows) {
        // The row is printed on failure because the loop reports the same source line for all
        // rows. The mode is tested before it is read, as dereferencing an empty optional is
        // undefined.
        EXPECT_EQ(cardSaveFlag(row.kind, row.mode, row.choice), row.sent)
            << (row.kind == Kind::CardAuth ? "auth" : "sale") << " " << (row.mode ? name(*row.mode) : "no method")
            << " choice " << row.choice;
    }
}

TEST(CardSaveFlagTest, UnderNeverSaveNoCardBodyAsksToSave) {
    for (const Kind kind : {Kind::NewCardSale, Kind::CardAuth}) {
        // The choice is true on purpose. With false, the ask mode would give false as well, and
        // the body would not show that the mode overrules the customer.
        const auto save = cardSaveFlag(kind, Mode::NeverSaveCustomerPaymentData, true);
        const auto body = wire::written(
            ApiCardSaleRequest(ApiCardSale("1", "4111111111111111", 2031, 1, "H", save, std::nullopt), std::nullopt));
        // The flag is written out as false, not left out, while the two std::nullopt arguments
        // leave no key behind.
        EXPECT_EQ(body, R"({"card":{"cvv":"1","pan":"4111111111111111","year":2031,"month":1,"card_holder":"H",)"
                        R"("save":false}})");
    }
}

}  // namespace
}  // namespace tazu::core

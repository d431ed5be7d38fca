/*
 * Checks two enums that are looked up from outside values: payment method types by code and wallet
 * save modes by number. For each enum, one test walks the entries in declaration order and another
 * feeds the lookup with matching, unmatched and absent input. Neither lookup reports a miss: an
 * unmatched code gives Aps and an unmatched number gives AskCustomerBeforeSave.
 */
#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/entities/init/WalletSaveMode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tazu::core {
namespace {

TEST(PaymentMethodType, EntriesCarryTheirNamesAndCodesInDeclarationOrder) {
    struct Row {
        PaymentMethodType type;
        std::string_view name;
        std::string_view code;
    };
    // The code is not just the name in lower case: GooglePay is "GOOGLE_PAY" but
    // "google_pay_host". Name and code therefore have their own columns.
    const std::vector<Row> table{
        {PaymentMethodType::Card, "CARD", "card"},
        {PaymentMethodType::GooglePay, "GOOGLE_PAY", "google_pay_host"},
        {PaymentMethodType::ApplePay, "APPLE_PAY", "apple_pay_core"},
        {PaymentMethodType::Aps, "APS", ""},
    };
    ASSERT_EQ(kAllPaymentMethodType.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(kAllPaymentMethodType[i], table[i].type);
        EXPECT_EQ(name(table[i].type), table[i].name);
        EXPECT_EQ(value(table[i].type), table[i].code);
    }
}

TEST(PaymentMethodType, FromMatchesTheCodeExactlyElseAps) {
    struct Row {
        std::optional<std::string_view> code;
        PaymentMethodType expected;
    };
    // "google_pay" misses because the code is "google_pay_host". "CARD" is an entry name, not a
    // code, so it gives Aps and not Card.
    const std::vector<Row> table{
        {"card", PaymentMethodType::Card},
        {"google_pay_host", PaymentMethodType::GooglePay},
        {"apple_pay_core", PaymentMethodType::ApplePay},
        {"CARD", PaymentMethodType::Aps},
        {" card", PaymentMethodType::Aps},
        {"google_pay", PaymentMethodType::Aps},
        {"APS", PaymentMethodType::Aps},
        {"", PaymentMethodType::Aps},
        {std::nullopt, PaymentMethodType::Aps},
        {"qiwi", PaymentMethodType::Aps},
    };
    for (const Row& row : table) {
        // An absent code must not be dereferenced, so it gets its own label. The brackets make the
        // blank in " card" visible when a row fails.
        SCOPED_TRACE(row.code ? "[" + std::string(*row.code) + "]" : std::string("none"));
        EXPECT_EQ(PaymentMethodTypeCompanion::from(row.code), row.expected);
    }
}

TEST(WalletSaveMode, FromMatchesTheNumberElseAsksTheCustomer) {
    struct Row {
        std::optional<std::int32_t> number;
        WalletSaveMode expected;
    };
    // 0 is a real number here and must not be treated like an absent one: 0 gives
    // NeverSaveCustomerPaymentData, while nullopt gives AskCustomerBeforeSave. The values 3 and -1
    // lie just outside the known range on both sides.
    const std::vector<Row> table{
        {0, WalletSaveMode::NeverSaveCustomerPaymentData},
        {1, WalletSaveMode::AskCustomerBeforeSave},
        {2, WalletSaveMode::AlwaysSaveCustomerPaymentData},
        {std::nullopt, WalletSaveMode::AskCustomerBeforeSave},
        {3, WalletSaveMode::AskCustomerBeforeSave},
        {-1, WalletSaveMode::AskCustomerBeforeSave},
        {INT32_MIN, WalletSaveMode::AskCustomerBeforeSave},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.number ? std::to_string(*row.number) : std::string("none"));
        EXPECT_EQ(WalletSaveModeCompanion::from(row.number), row.expected);
    }
}

TEST(WalletSaveMode, EntriesCarryTheirNamesAndNumbersInDeclarationOrder) {
    struct Row {
        WalletSaveMode mode;
        std::string_view name;
        std::int32_t number;
    };
    const std::vector<Row> table{
        {WalletSaveMode::NeverSaveCustomerPaymentData, "NEVER_SAVE_CUSTOMER_PAYMENT_DATA", 0},
        {WalletSaveMode::AskCustomerBeforeSave, "ASK_CUSTOMER_BEFORE_SAVE", 1},
        {WalletSaveMode::AlwaysSaveCustomerPaymentData, "ALWAYS_SAVE_CUSTOMER_PAYMENT_DATA", 2},
    };
    ASSERT_EQ(kAllWalletSaveMode.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(kAllWalletSaveMode[i], table[i].mode);
        EXPECT_EQ(name(table[i].mode), table[i].name);
        EXPECT_EQ(value(table[i].mode), table[i].number);
    }
}

}  // namespace
}  // namespace tazu::core

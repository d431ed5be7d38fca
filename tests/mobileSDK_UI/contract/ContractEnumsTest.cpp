/*
 * Pins the numbers and texts that the contract enums convert to and from, so a renumbered, renamed
 * or reordered case fails here. The larger tests walk a table and take each row from the case to
 * its raw value and back. Conversions from a raw value can give nothing, and each enum is also
 * tried with input just outside its range or spelled slightly differently. The CoreError tests
 * cover equality and the exact wording of messages, which callers may compare as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/CoreErrorCode.h"
#include "mobileSDK_UI/contract/PaymentMethodType.h"
#include "mobileSDK_UI/contract/ThreeDSecurePageType.h"
#include "mobileSDK_UI/contract/WalletSaveMode.h"
#include "mobileSDK_UI/fields/CardType.h"
#include "mobileSDK_UI/root/ScreenDisplayMode.h"

namespace mobileSDK_UI {
namespace {

TEST(ActionType, RawValuesAndNames) {
    struct Row {
        ActionType action;
        int raw;
        std::string_view name;
    };
    // The number and the name are separate facts of a case: the name is its text, while the number
    // is what converts back.
    const std::vector<Row> rows{
        {ActionType::Sale, 1, "Sale"},
        {ActionType::Auth, 2, "Auth"},
        {ActionType::Tokenize, 3, "Tokenize"},
        {ActionType::Verify, 4, "Verify"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(rawValue(row.action), row.raw);
        EXPECT_EQ(name(row.action), row.name);
        // An empty result compares unequal to any action, so this fails both for a wrong action
        // and for none.
        EXPECT_EQ(actionTypeFromRawValue(row.raw), row.action);
    }
}

// Numbering starts at 1, so a zero-initialised integer is not mistaken for an action; 5 is the
// first number past Verify.
TEST(ActionType, IntegersOutsideOneToFourGiveNothing) {
    for (const int raw : {0, -1, 5, 100}) EXPECT_FALSE(actionTypeFromRawValue(raw)) << raw;
}

// Here 0 is a real value, Never, unlike in ActionType. The conversion therefore has to keep "mode
// 0" apart from "no mode", which 3 and -1 give.
TEST(WalletSaveMode, RawValuesAndOutOfRange) {
    EXPECT_EQ(walletSaveModeFromRawValue(0), WalletSaveMode::Never);
    EXPECT_EQ(walletSaveModeFromRawValue(1), WalletSaveMode::AskCustomer);
    EXPECT_EQ(walletSaveModeFromRawValue(2), WalletSaveMode::Always);
    EXPECT_FALSE(walletSaveModeFromRawValue(3));
    EXPECT_FALSE(walletSaveModeFromRawValue(-1));
    EXPECT_EQ(rawValue(WalletSaveMode::Always), 2);
    EXPECT_EQ(name(WalletSaveMode::AskCustomer), "askCustomer");
}

// Page types run from 1 to 3, so 0 and 4 are the nearest numbers on either side that must give
// nothing.
TEST(ThreeDSecurePageType, RawValuesAndOutOfRange) {
    EXPECT_FALSE(threeDSecurePageTypeFromRawValue(0));
    EXPECT_EQ(threeDSecurePageTypeFromRawValue(1), ThreeDSecurePageType::ThreeDs1);
    EXPECT_EQ(threeDSecurePageTypeFromRawValue(2), ThreeDSecurePageType::ThreeDs2Frictionless);
    EXPECT_EQ(threeDSecurePageTypeFromRawValue(3), ThreeDSecurePageType::ThreeDs2Challenge);
    EXPECT_FALSE(threeDSecurePageTypeFromRawValue(4));
    EXPECT_EQ(name(ThreeDSecurePageType::ThreeDs2Challenge), "THREE_DS_2_CHALLENGE");
    EXPECT_EQ(rawValue(ThreeDSecurePageType::ThreeDs1), 1);
}

// The raw values of this enum are texts, not numbers, and the list of all types must have the same
// order as the rows.
TEST(PaymentMethodType, RawValuesAreTheContractNames) {
    const std::vector<std::pair<PaymentMethodType, std::string_view>> rows{
        {PaymentMethodType::Card, "card"},
        {PaymentMethodType::Aps, "aps"},
        {PaymentMethodType::GooglePay, "googlePay"},
        {PaymentMethodType::ApplePay, "applePay"},
    };
    // Sizes are asserted first because the loop indexes the list by row; a shorter list would be
    // read past its end.
    ASSERT_EQ(kAllPaymentMethodType.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(kAllPaymentMethodType[i], rows[i].first);
        EXPECT_EQ(rawValue(rows[i].first), rows[i].second);
        EXPECT_EQ(paymentMethodTypeFromRawValue(rows[i].second), rows[i].first);
    }
    // Near misses: snake case, a capital letter and the empty text. Matching is exact, so none of
    // them converts.
    for (const std::string_view other : {"google_pay", "Card", "", "apple_pay"}) {
        EXPECT_FALSE(paymentMethodTypeFromRawValue(other)) << other;
    }
}

TEST(CoreErrorCode, OrderAndRawValuesFollowTheCoreCodes) {
    const std::vector<std::string_view> expected{
        "serverUnauthorized",       "serverMethodNotFound",      "serverApiError",
        "serverContentParsingError", "networkError",             "networkIsNotAvailable",
        "networkTimeout",           "paymentRequestTypeNotExist", "paymentMethodNotAvailable",
        "paymentAlreadyExist",      "paymentHasFinalStatus",     "paymentNotFound",
        "paymentTokenNotExist",     "customerIdNotExist",        "clarificationFieldsError",
        "sessionNotInitialized",    "illegalArguments",          "illegalState",
        "unknown",
    };
    const auto& codes = allCoreErrorCodes();
    ASSERT_EQ(codes.size(), expected.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The numeric value must equal the position, so the 19 codes run from 0 to 18 without
        // gaps. A code inserted in the middle shifts all later ones and fails from there on.
        EXPECT_EQ(static_cast<std::size_t>(codes[i]), i);
        EXPECT_EQ(rawValue(codes[i]), expected[i]);
        EXPECT_EQ(coreErrorCodeFromRawValue(expected[i]), codes[i]);
    }
    // The loop compares positions and texts only; these two lines tie the ends of the list to the
    // named enumerators.
    EXPECT_EQ(codes.front(), CoreErrorCode::ServerUnauthorized);
    EXPECT_EQ(codes.back(), CoreErrorCode::Unknown);
}

TEST(CoreErrorCode, OnlyExactCaseNamesConvert) {
    EXPECT_EQ(coreErrorCodeFromRawValue("unknown"), CoreErrorCode::Unknown);
    // The entry with a leading blank shows that the text is not trimmed before it is matched.
    for (const std::string_view other : {"Unknown", "UNKNOWN", "SERVER_API_ERROR", " unknown", ""}) {
        EXPECT_FALSE(coreErrorCodeFromRawValue(other)) << other;
    }
}

TEST(CoreError, KeepsCodeAndMessage) {
    const CoreError error(CoreErrorCode::Unknown, uiErrorMessage::kPaymentMethodsListIsEmpty);
    EXPECT_EQ(error.code(), CoreErrorCode::Unknown);
    EXPECT_EQ(error.message(), "Payment methods list is empty");
    EXPECT_EQ(error, CoreError(CoreErrorCode::Unknown, "Payment methods list is empty"));
    // The message is the same and only the code differs, so equality cannot rest on the message
    // alone.
    EXPECT_NE(error, CoreError(CoreErrorCode::IllegalState, "Payment methods list is empty"));
}

TEST(CoreError, MessagesOfTheUiOwnFailures) {
    // The STREQ form compares characters; a plain comparison of C strings would compare their
    // addresses.
    EXPECT_STREQ(uiErrorMessage::kPaymentMethodsListIsEmpty, "Payment methods list is empty");
    EXPECT_STREQ(uiErrorMessage::kApplePayIsNotSupported, "ApplePay is not supported on that device");
    EXPECT_STREQ(uiErrorMessage::kFailedToCreateApplePayRequest, "Failed to create payment request to ApplePay");
    EXPECT_STREQ(uiErrorMessage::kFailedToPresentApplePay, "Failed to present ApplePay");
}

// Order counts as well as spelling: each case is matched with the expected text at the same index.
TEST(CardType, AllCasesInOrderWithExactRawValues) {
    const std::vector<std::string_view> expected{"forbrugsforeningen", "switch", "discover", "belcard", "dankort",
                                                 "mir", "amex", "maestro", "cup", "jcb", "mastercard", "visa",
                                                 "diners_club", "unknown"};
    const auto& cases = allCardTypes();
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rawValue(cases[i]), expected[i]);
        EXPECT_EQ(cardTypeFromRawValue(expected[i]), cases[i]);
    }
    // The text "unknown" is itself a raw value and gives CardType::Unknown, while a text outside
    // the list gives nothing. Callers have to tell these two results apart.
    EXPECT_EQ(cardTypeFromRawValue("unknown"), CardType::Unknown);
    for (const std::string_view other : {"VISA", " visa", "diners-club", ""}) {
        EXPECT_FALSE(cardTypeFromRawValue(other)) << other;
    }
}

// Only 1 and 2 convert; 0 gives nothing rather than a default mode.
TEST(ScreenDisplayMode, RawValues) {
    EXPECT_EQ(screenDisplayModeFromRawValue(1), ScreenDisplayMode::HideSuccessFinalPage);
    EXPECT_EQ(screenDisplayModeFromRawValue(2), ScreenDisplayMode::HideDeclineFinalPage);
    EXPECT_FALSE(screenDisplayModeFromRawValue(0));
    EXPECT_FALSE(screenDisplayModeFromRawValue(3));
    EXPECT_EQ(name(ScreenDisplayMode::HideDeclineFinalPage), "hideDeclineFinalPage");
}

}  // namespace
}  // namespace mobileSDK_UI

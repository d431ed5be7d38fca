/*
 * Checks what a customer is told once a payment ends: the rows of the details table, the amount
 * card, the titles, the messages and what the buttons send. Most tests build a RootState with
 * finished() and hand it either to a free function such as makeResultRows() or to a view model
 * whose parent is a FakeRoot, which records the calls it gets in intents. Label lookups go through
 * the service locator, which outlives a single test, so a test that needs provider texts holds a
 * ProviderTexts while it runs. The last two tests render whole screens through the ScreenPictures
 * fixture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "mobileSDK_UI/components/PaymentOverviewData.h"
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/screens/common/ScreenOverview.h"
#include "mobileSDK_UI/screens/results/ResultDeclineScreenViewModel.h"
#include "mobileSDK_UI/screens/results/ResultScreenData.h"
#include "mobileSDK_UI/screens/results/ResultSuccessScreenViewModel.h"
#include "mobileSDK_UI/services/LazyServiceLocator.h"
#include "mobileSDK_UI/services/TranslationsManager.h"
#include "tests/mobileSDK_UI/fakes/FakeStringResourceManager.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

// Translations of the provider for one test, and none once it ends.
class ProviderTexts {
public:
    ProviderTexts() {
        // The initialiser of strings has already run when this body starts, although the member is
        // declared further down, so the locator gets a live object.
        serviceLocator().add<StringResourceManager>(strings);
        serviceLocator().add<TranslationsManager>(std::make_shared<TranslationsManager>());
    }
    ~ProviderTexts() {
        // The locator lives on after the test, so null takes the place of both services; otherwise
        // the texts of this test would reach the next one.
        serviceLocator().add<StringResourceManager>(nullptr);
        serviceLocator().add<TranslationsManager>(nullptr);
    }
    // Public so that a test can add texts after construction. The locator holds the same object,
    // so an entry put into plain later is still found.
    std::shared_ptr<FakeStringResourceManager> strings = std::make_shared<FakeStringResourceManager>();
};

// Either part may be nullopt, for an account that came without a brand or without a number.
std::shared_ptr<ScreenAccount> cardAccount(std::optional<std::string> type, std::optional<std::string> number) {
    auto account = std::make_shared<ScreenAccount>();
    account->cardType = std::move(type);
    account->cardNumber = std::move(number);
    return account;
}

// A state with the given payment and the given method open in the list.
RootState finished(std::shared_ptr<const Payment> payment, std::shared_ptr<const PaymentMethod> method,
                   std::shared_ptr<ScreenOptions> options = std::make_shared<ScreenOptions>()) {
    RootState state;
    // The default argument is evaluated anew on each call, so tests that leave out the options do
    // not share one object. A test that passes its own keeps a pointer to the same object and can
    // still change it after the state is built.
    state.paymentOptions = std::move(options);
    state.payment = std::move(payment);
    // A null method leaves the list and currentMethod at their defaults, which is how the tests
    // get a state with no open row. Otherwise both refer to the same method object.
    if (method) {
        state.availablePaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>{method};
        state.currentMethod = PaymentMethodsListEntity::paymentMethod(method);
    }
    return state;
}

// The open method decides the source of the text: a card takes brand and number from the payment's
// account, while a wallet takes its own name, then its title translation, then nothing.
TEST(ResultRows, TheCardTextNamesWhatPaid) {
    auto card = std::make_shared<ScreenMethod>();
    auto wallet = std::make_shared<ScreenMethod>();
    wallet->type = PaymentMethodType::Aps;
    wallet->methodCode = "qiwi";
    // Each copy adds one thing to the one before. The named wallet still has its title
    // translation, so its row proves that the name wins, and the "subtitle" entry must be passed
    // over in favour of "title".
    auto translated = std::make_shared<ScreenMethod>(*wallet);
    translated->methodTranslations = {{"subtitle", "no"}, {"title", "Online wallet"}};
    auto named = std::make_shared<ScreenMethod>(*translated);
    named->methodName = "Qiwi";
    // paid(nullptr) gives a payment without an account, which is not the same case as having no
    // payment: for a card the first yields a single space, the second an empty text.
    const auto paid = [](std::shared_ptr<const Account> account) {
        auto payment = std::make_shared<ScreenPayment>();
        payment->account = std::move(account);
        return payment;
    };
    struct Row {
        const char* what;
        std::shared_ptr<const Payment> payment;
        std::shared_ptr<const PaymentMethod> method;
        std::string expected;
    };
    // Brand and number are joined by a space even when a part is missing, so no type leaves " 4111
    // **** 1111" with its leading space. Without a payment or an open row nothing is joined and
    // the text is empty.
    const std::vector<Row> rows{
        {"the brand as customers know it, then the number", paid(cardAccount("visa", "4111 **** 1111")), card,
         "Visa 4111 **** 1111"},
        {"brand codes in any case", paid(cardAccount("AMEX", "3782")), card, "American Express 3782"},
        {"UnionPay", paid(cardAccount("cup", "6200")), card, "UnionPay 6200"},
        {"a code the UI does not know, as sent", paid(cardAccount("Bancontact", "6703")), card, "Bancontact 6703"},
        {"no type", paid(cardAccount(std::nullopt, "4111 **** 1111")), card, " 4111 **** 1111"},
        {"no account", paid(nullptr), card, " "},
        {"no payment", nullptr, card, ""},
        {"no open row", paid(cardAccount("visa", "4111")), nullptr, ""},
        {"a method's name", paid(nullptr), named, "Qiwi"},
        {"its title translation", paid(nullptr), translated, "Online wallet"},
        {"neither", paid(nullptr), wallet, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(cardWalletText(finished(row.payment, row.method)), row.expected) << row.what;
}

// The built-in rows come first in a fixed order (card or wallet, payment ID, date, description),
// followed by the payment's complete fields in the order they arrived.
TEST(ResultRows, RowsInOrderWithTheirFallbacks) {
    ProviderTexts texts;
    texts.strings->plain["vat_amount"] = "VAT";
    auto payment = std::make_shared<ScreenPayment>();
    payment->paymentDate = "yesterday";
    payment->account = cardAccount("mastercard", "5555");
    // The translation of the key wins, so "Tax" becomes "VAT". The key "untranslated" has no text,
    // so its field falls back to "Reference". With neither, the label stays nullopt but the row is
    // kept here; resultTableLines() is what leaves it out.
    payment->completeFields = std::vector<std::shared_ptr<const CompleteField>>{
        std::make_shared<ScreenCompleteField>("Tax", "vat_amount", "1.05"),
        std::make_shared<ScreenCompleteField>("Reference", "untranslated", "R-7"),
        std::make_shared<ScreenCompleteField>(std::nullopt, std::nullopt, "lost"),
    };
    auto options = std::make_shared<ScreenOptions>();
    options->description = "Two tickets";

    const auto rows = makeResultRows(finished(payment, std::make_shared<ScreenMethod>(), options));

    // Built-in rows still carry their label keys at this stage, while the labels of complete
    // fields are already resolved. The ID p-1001 is not set above: a new ScreenPayment comes with
    // it.
    const std::vector<ResultRow> expected{
        {"title_card_wallet", "Mastercard 5555"},
        {"title_payment_id", "p-1001"},
        {"title_payment_date", "yesterday"},  // a date that does not parse is shown as it came
        {"title_payment_information_description", "Two tickets"},
        {"VAT", "1.05"},
        {"Reference", "R-7"},
        {std::nullopt, "lost"},
    };
    EXPECT_EQ(rows, expected);

    // Without payment and description: empty texts, and a row without value for the description.
    const auto bare = makeResultRows(finished(nullptr, nullptr));
    // The checks below index into the vector, so a wrong size has to stop the test here.
    ASSERT_EQ(bare.size(), 4U);
    EXPECT_EQ(bare[1].value, "");
    EXPECT_EQ(bare[2].value, "");
    EXPECT_EQ(bare[3].value, std::nullopt);

    // For a date that parses, the expected text is taken from formatPaymentDate(), so this checks
    // that the row uses that function and not how the date is written.
    payment->paymentDate = "2024-03-05T14:07:09+0000";
    EXPECT_EQ(makeResultRows(finished(payment, nullptr))[2].value, formatPaymentDate(*payment));
}

TEST(ResultRows, TheTableShowsCompleteRowsWithTranslatedBuiltInOrLiteralLabels) {
    ProviderTexts texts;
    texts.strings->plain["title_payment_id"] = "Order";
    // Labels are tried as provider text, then as built-in text, then as they stand:
    // title_payment_id becomes "Order", title_card_wallet becomes "Card" and "Reference" stays.
    const auto lines = resultTableLines({
        {"title_payment_id", "p-1"},
        {"title_card_wallet", ""},        // an empty value keeps its line
        {"Reference", "R-7"},             // a readable label is found nowhere and shown as given
        {"title_payment_date", std::nullopt},
        {std::nullopt, "orphan"},
    });
    // Five rows go in and three lines come out, because the row without a value and the row
    // without a label are dropped. An empty string counts as a value, so the card line stays at
    // index 1.
    ASSERT_EQ(lines.size(), 3);
    const auto line = [&](int index, const char* part) { return lines[index].toMap().value(part).toString(); };
    EXPECT_EQ(line(0, "label"), "Order");
    EXPECT_EQ(line(1, "label"), "Card") << "no translation: the built-in English text";
    EXPECT_EQ(line(1, "value"), "");
    EXPECT_EQ(line(2, "label"), "Reference");
}

TEST(ResultRows, RecurringFailedOnlyForARegularRegistrationWithoutItsId) {
    struct Row {
        bool regular;
        bool registering;
        bool payment;
        std::optional<std::int64_t> recurringId;
        bool expected;
    };
    // Failure needs a regular payment, a requested registration and no recurring ID, all together.
    // A missing payment counts as a missing ID, as the second row shows, while the ID 42 in the
    // third row means that the registration worked.
    const std::vector<Row> rows{
        {true, true, true, std::nullopt, true},
        {true, true, false, std::nullopt, true},
        {true, true, true, 42, false},
        {false, true, true, std::nullopt, false},
        {true, false, true, std::nullopt, false},
    };
    for (const auto& row : rows) {
        auto options = std::make_shared<ScreenOptions>();
        options->regularRecurring = row.regular;
        options->registerRecurring = row.registering;
        auto payment = std::make_shared<ScreenPayment>();
        payment->recurring = row.recurringId;
        EXPECT_EQ(recurringFailed(finished(row.payment ? payment : nullptr, nullptr, options)), row.expected)
            << row.regular << row.registering << row.payment;
    }
}

TEST(ResultOverview, TheAmountCardOrTheVerificationCardOnlyWithALogo) {
    auto options = std::make_shared<ScreenOptions>();
    // The state shares the options object, so the changes made to it below show in the next
    // resultOverview() call without building the state again.
    RootState state = finished(nullptr, nullptr, options);
    EXPECT_EQ(resultOverview(state).value("kind"), "payment");
    EXPECT_EQ(resultOverview(state).value("priceText"), "10.50");
    options->actionType = ActionType::Verify;
    // Verification has no amount to show, so without a logo there is no card at all.
    EXPECT_EQ(resultOverview(state).value("kind"), "none");
    QImage logo(8, 8, QImage::Format_ARGB32);
    // A QImage of a given size starts with uninitialised pixels, so it is filled before use.
    logo.fill(Qt::red);
    options->summaryData.logo = logo;
    EXPECT_EQ(resultOverview(state).value("kind"), "verify");
    // The logo travels inside the map as a PNG data URL. Only the prefix is compared, which keeps
    // the test independent of the encoded bytes.
    EXPECT_TRUE(resultOverview(state).value("logoSource").toString().startsWith("data:image/png;base64,"));
}

TEST(ResultScreens, TitlesByAction) {
    const std::vector<std::tuple<ActionType, L, L>> rows{
        {ActionType::Sale, L::TitleResultSuccesPayment, L::TitleResultErrorPayment},
        {ActionType::Auth, L::TitleResultSuccesPayment, L::TitleResultErrorPayment},
        {ActionType::Tokenize, L::TitleResultSuccesPayment, L::TitleResultErrorPayment},
        {ActionType::Verify, L::TitleResultSuccesVerification, L::TitleResultErrorVerification},
    };
    for (const auto& [action, success, decline] : rows) {
        EXPECT_EQ(successTitleKey(action), success);
        EXPECT_EQ(declineTitleKey(action), decline);
    }
    auto options = std::make_shared<ScreenOptions>();
    options->actionType = ActionType::Verify;
    // The model is given a plain pointer to its parent, so the root is declared first and is
    // destroyed last.
    FakeRoot root(finished(nullptr, nullptr, options));
    ResultSuccessScreenViewModel model;
    model.setParentViewModel(&root);
    EXPECT_EQ(model.title(), "Card verified");
}

TEST(ResultScreens, DoneEndsTheFlowAndTheDeclineButtonsFollowTheRetryRule) {
    FakeRoot root(finished(nullptr, nullptr));
    ResultSuccessScreenViewModel success;
    success.setParentViewModel(&root);
    success.close();
    EXPECT_EQ(root.intents, std::vector<std::string>{"success.close"});

    struct Row {
        std::optional<FinalPaymentState> finalState;
        bool canTryAgain;
        const char* buttonTitle;
        const char* mainIntent;
        const char* closeIntent;
    };
    // Only a Decline whose flag is true offers a retry. A Decline with false, a Success and a
    // missing final state all fall back to "Close".
    const std::vector<Row> rows{
        {FinalPaymentState{FinalPaymentState::Decline{"Insufficient funds", true}}, true, "Try again", "decline.tryAgain",
         "decline.closeTryAgain"},
        {FinalPaymentState{FinalPaymentState::Decline{std::nullopt, false}}, false, "Close", "decline.close", "decline.close"},
        {FinalPaymentState{FinalPaymentState::Success{}}, false, "Close", "decline.close", "decline.close"},
        {std::nullopt, false, "Close", "decline.close", "decline.close"},
    };
    for (const auto& row : rows) {
        RootState state = finished(nullptr, nullptr);
        state.finalPaymentState = row.finalState;
        // A new root for each row starts with an empty intents list, so the comparison below sees
        // the two taps of this row alone.
        FakeRoot declined(state);
        ResultDeclineScreenViewModel model;
        model.setParentViewModel(&declined);
        EXPECT_EQ(model.canTryAgain(), row.canTryAgain);
        EXPECT_EQ(model.mainButtonTitle(), row.buttonTitle);
        model.mainButtonTapped();
        model.closeButtonTapped();
        // Intents are recorded in the order of the taps. With a retry on offer the two buttons
        // send different intents; without one, both send decline.close.
        EXPECT_EQ(declined.intents, (std::vector<std::string>{row.mainIntent, row.closeIntent}));
    }
}

TEST(ResultScreens, TheDeclineMessageComesFromThePaymentAndOnlyWhenNotEmpty) {
    // An empty message must give an invalid QVariant, the same as no message, and not a variant
    // that holds an empty string.
    const std::vector<std::pair<std::optional<std::string>, QVariant>> rows{
        {"Card expired", QVariant(QStringLiteral("Card expired"))},
        {"", QVariant()},
        {std::nullopt, QVariant()},
    };
    for (const auto& [message, expected] : rows) {
        auto payment = std::make_shared<ScreenPayment>();
        payment->message = message;
        RootState state = finished(payment, nullptr);
        // The final state's own message is not what the screen shows.
        state.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{"from the event", false}};
        FakeRoot root(state);
        ResultDeclineScreenViewModel model;
        model.setParentViewModel(&root);
        EXPECT_EQ(model.message(), expected);
    }
}

TEST_F(ScreenPictures, Success) {
    FakeRoot root(paidWithCard());
    root.change([](RootState& state) { state.finalPaymentState = FinalPaymentState{FinalPaymentState::Success{}}; });
    EXPECT_TRUE(render(root, SDKScreen::SuccessResult, QStringLiteral("screen-success"), {}, QSize(390, 900)));
}

TEST_F(ScreenPictures, DeclineWithRetry) {
    RootState state = paidWithCard();
    // The state holds its payment as a pointer to const, so the test changes a copy and puts that
    // in its place. The reference cast throws std::bad_cast if the payment is of another type.
    auto payment = std::make_shared<ScreenPayment>(dynamic_cast<const ScreenPayment&>(*state.payment));
    payment->message = "Insufficient funds on the card";
    state.payment = payment;
    auto options = std::make_shared<ScreenOptions>();
    // With both flags set, recurringFailed() is true as long as the payment carries no recurring
    // ID.
    options->regularRecurring = true;
    options->registerRecurring = true;
    options->recurring = {{L::RecurringPeriodLabel, {RecurringDetailDescription::Localizable{L::RecurringPeriodMonthly}}}};
    state.paymentOptions = options;
    // The final state brings only the permission to retry; the reason on the screen comes from the
    // payment's message set above.
    state.finalPaymentState = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, true}};
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::DeclineResult, QStringLiteral("screen-decline-retry"), {}, QSize(390, 980)));
}

}  // namespace
}  // namespace mobileSDK_UI::test

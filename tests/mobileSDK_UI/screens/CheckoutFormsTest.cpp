/*
 * Tests the checkout forms of the payment-methods screen on two levels. The CheckoutLogic tests
 * call the rules directly with tables of inputs: when the pay button is enabled, what it says,
 * which extras show and which intent a form sends. The CheckoutForm tests load methods and saved
 * accounts into a MethodsScreen, ask for a row's form by its id, type into its inputs and pay,
 * then compare the calls recorded by the flow's factory or what the state, wallet or remover
 * holds. A card form's button follows what its inputs have reported, so tests make the inputs
 * appear before they expect it enabled.
 */
#include <gtest/gtest.h>

#include "Platform/NotificationCenter.h"
#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"
#include "mobileSDK_UI/screens/paymentMethods/CheckoutLogic.h"
#include "mobileSDK_UI/services/Localization.h"
#include "tests/mobileSDK_UI/screens/MethodsScreenSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Kind = PayButtonStyle::Kind;

// The amount is 1050 with two decimal places, which the label test expects to read as "10.50 EUR".
PaymentSummaryData summary() { return PaymentSummaryData{std::nullopt, "EUR", Decimal{1050, 2}}; }

TEST(CheckoutLogic, ButtonEnablingPerFormAndFieldCount) {
    // As the rows use them, the second flag is the CVV and the last one the customer fields; the
    // other three belong to the rest of the card.
    const CheckoutValidity cardOnly{true, true, true, true, false};
    const CheckoutValidity all{true, true, true, true, true};
    const CheckoutValidity noCvv{true, false, true, true, true};
    const CheckoutValidity cvvOnly{false, true, false, false, false};
    struct Row {
        RowContent form;
        CheckoutValidity validity;
        std::size_t fields;
        bool enabled;
    };
    // The customer-fields flag counts only for one to three fields: a new card with cardOnly is
    // enabled at 0 and 4 fields but not at 1 or 3. Tokenize ignores the CVV, a saved card needs
    // nothing but the CVV, and Aps is enabled with every flag false.
    const std::vector<Row> rows{
        {RowContent::NewCard, cardOnly, 0, true},     {RowContent::NewCard, cardOnly, 1, false},
        {RowContent::NewCard, cardOnly, 3, false},    {RowContent::NewCard, all, 3, true},
        {RowContent::NewCard, cardOnly, 4, true},     {RowContent::NewCard, noCvv, 0, false},
        {RowContent::Tokenize, noCvv, 0, true},       {RowContent::Tokenize, noCvv, 2, true},
        {RowContent::Tokenize, cardOnly, 2, false},   {RowContent::SavedCard, cvvOnly, 0, true},
        {RowContent::SavedCard, cvvOnly, 2, false},   {RowContent::SavedCard, cvvOnly, 5, true},
        {RowContent::SavedCard, {}, 0, false},        {RowContent::Aps, {}, 0, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isFormValid(row.form, row.validity, row.fields), row.enabled)
            << rawValue(row.form) << " with " << row.fields << " fields";
    }
}

TEST(CheckoutLogic, ButtonLabelPerFormActionAndFieldCount) {
    struct Row {
        RowContent form;
        ActionType action;
        std::size_t fields;
        Kind kind;
    };
    // Four fields outrank the action: a new card with Verify reads Verify at 3 fields and Continue
    // at 4. Below that limit Sale and Auth both read Pay.
    const std::vector<Row> rows{
        {RowContent::NewCard, ActionType::Sale, 0, Kind::Pay},       {RowContent::NewCard, ActionType::Auth, 3, Kind::Pay},
        {RowContent::NewCard, ActionType::Verify, 3, Kind::Verify},  {RowContent::NewCard, ActionType::Sale, 4, Kind::Continue},
        {RowContent::NewCard, ActionType::Verify, 4, Kind::Continue}, {RowContent::SavedCard, ActionType::Sale, 3, Kind::Pay},
        {RowContent::SavedCard, ActionType::Auth, 4, Kind::Continue}, {RowContent::Tokenize, ActionType::Tokenize, 0, Kind::Tokenize},
        {RowContent::Tokenize, ActionType::Tokenize, 4, Kind::Continue}, {RowContent::Aps, ActionType::Sale, 0, Kind::Pay},
    };
    for (const auto& row : rows) {
        const auto style = checkoutPayButtonStyle(row.form, row.action, row.fields, summary());
        EXPECT_EQ(style.kind, row.kind) << rawValue(row.form) << " " << name(row.action) << " " << row.fields;
        // The amount is checked for Pay alone; the C locale is passed so that the decimal point
        // does not depend on the machine.
        if (style.kind == Kind::Pay) {
            EXPECT_EQ(payButtonAmountText(style, QLocale::c()), "10.50 EUR");
        }
    }
}

TEST(CheckoutLogic, InlineFieldsDisclaimerAndSaveBox) {
    // The counts sit on both sides of the two limits, 0 against 1 and 3 against 4.
    for (std::size_t count : {0u, 1u, 3u, 4u, 5u}) {
        const bool inlineCard = count >= 1 && count <= 3;
        EXPECT_EQ(showsInlineCustomerFields(RowContent::NewCard, count), inlineCard) << count;
        EXPECT_EQ(showsInlineCustomerFields(RowContent::SavedCard, count), inlineCard) << count;
        // The wallet has no upper limit, so 4 and 5 fields still show inline here while both card
        // forms hide them.
        EXPECT_EQ(showsInlineCustomerFields(RowContent::ApplePay, count), count > 0) << "the wallet shows them all";
        // Unlike the inline fields, the new card's disclaimer also shows at a count of 0.
        EXPECT_EQ(showsRecurringDisclaimer(RowContent::NewCard, count), count <= 3) << count;
        EXPECT_TRUE(showsRecurringDisclaimer(RowContent::ApplePay, count));
        EXPECT_FALSE(showsRecurringDisclaimer(RowContent::Tokenize, count));
    }
    // The box needs both a Sale or Auth action and a method that asks the customer; the three
    // false cases each break one of these conditions.
    EXPECT_TRUE(showsSaveCardOption(ActionType::Sale, WalletSaveMode::AskCustomer));
    EXPECT_TRUE(showsSaveCardOption(ActionType::Auth, WalletSaveMode::AskCustomer));
    EXPECT_FALSE(showsSaveCardOption(ActionType::Verify, WalletSaveMode::AskCustomer));
    EXPECT_FALSE(showsSaveCardOption(ActionType::Sale, WalletSaveMode::Always));
    EXPECT_FALSE(showsSaveCardOption(ActionType::Sale, WalletSaveMode::Never));
}

TEST(CheckoutLogic, NewCardIntentTakesMonthAndTwoDigitYearFromTheExpiry) {
    FakeExpiryFabric fabric;
    FormData values;
    values.cardNumber = "4242424242424242";
    values.cardCVV = "123";
    values.cardHolder = "ANN LEE";
    // "1228" splits into month 12 and year 28. The intent keeps the two-digit year; the full 2028
    // first shows in the factory call that the form test checks.
    values.cardExpiry = "1228";
    values.isCOFAgreementChecked = true;
    values.customerFieldValues = {{"email", "a@b.c"}};
    const auto intent = newCardIntent(values, &fabric);
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->month, 12);
    EXPECT_EQ(intent->year, 28);
    EXPECT_EQ(intent->pan, values.cardNumber);
    EXPECT_EQ(intent->cvv, "123");
    EXPECT_EQ(intent->cardHolder, "ANN LEE");
    EXPECT_TRUE(intent->saveCard);
    EXPECT_EQ(intent->customerFields, values.customerFieldValues);

    values.cardExpiry = "12";
    EXPECT_FALSE(newCardIntent(values, &fabric)) << "no year: nothing is sent";
    // The full expiry is put back first, so the missing parser is the only reason left for an
    // empty result.
    values.cardExpiry = "1228";
    EXPECT_FALSE(newCardIntent(values, nullptr)) << "no expiry parser: nothing is sent";
}

TEST(CheckoutLogic, SavedCardIntentPaysByTokenInATokenPayment) {
    FormData values;
    values.cardCVV = "321";
    const auto card = account(42);
    const auto byCard = savedCardIntent(values, *card, false);
    // The last argument of savedCardIntent picks the alternative. It is asserted before std::get,
    // which throws when the variant holds another one.
    ASSERT_TRUE(std::holds_alternative<PaymentMethodsIntent::PaySavedAccountWith>(byCard));
    EXPECT_EQ(std::get<PaymentMethodsIntent::PaySavedAccountWith>(byCard).id, 42);
    const auto byToken = savedCardIntent(values, *card, true);
    ASSERT_TRUE(std::holds_alternative<PaymentMethodsIntent::PayToken>(byToken));
    EXPECT_EQ(std::get<PaymentMethodsIntent::PayToken>(byToken).cvv, "321");
}

// Types into an input as the text field does: the edit reaches the model as its new text.
void type(FieldInput* input, const QString& text) {
    // A failed ASSERT returns from this helper only, so the calling test is marked as failed but
    // runs on.
    ASSERT_NE(input, nullptr);
    input->setText(text);
    // Appearing makes the input report its present value to the form. Without a report the button
    // stays disabled even when the text is complete, as the reopened form in a later test shows.
    input->appear();
}

TEST(CheckoutForm, NewCardFormPaysWithWhatWasTypedAndTheYearPlus2000) {
    MethodsScreen screen;
    screen.flow.initWith({acceptingCardMethod()});
    auto form = screen.form("card");
    ASSERT_EQ(form->kind(), "newCard");
    EXPECT_FALSE(form->payEnabled());

    type(form->cardNumber(), "4242424242424242");
    type(form->cardHolder(), "ANN LEE");
    type(form->expiry(), "1228");
    EXPECT_FALSE(form->payEnabled()) << "the code is missing";
    type(form->cvv(), "123");
    EXPECT_TRUE(form->payEnabled());
    // The expected text comes from the same formatter with its default locale, so both sides are
    // formatted alike.
    EXPECT_EQ(form->payAmount(), payButtonAmountText(PayButtonStyle::pay(Decimal{1050, 2}, "EUR")));

    form->pay();
    // The typed "1228" arrives as year 2028 and month 12, and the save box, never touched, arrives
    // as false.
    EXPECT_EQ(screen.flow.factory->calls,
              std::vector<std::string>{"newCardSale(123,4242424242424242,2028,12,ANN LEE,false,-)"});
}

TEST(CheckoutForm, AnAmexNumberAsksForFourDigitsAndClearingItForThree) {
    MethodsScreen screen;
    screen.flow.initWith({acceptingCardMethod()});
    auto form = screen.form("card");
    // Editing the number changes the card type held by the CVV input. Only the type is checked
    // here; the saved-card test checks that an amex code needs four digits.
    type(form->cardNumber(), "378282246310005");
    EXPECT_EQ(form->cvv()->cardType(), "amex");
    type(form->cardNumber(), "");
    EXPECT_EQ(form->cvv()->cardType(), "unknown");
}

TEST(CheckoutForm, TypedValuesOutliveTheFormButItsFlagsStartOver) {
    MethodsScreen screen;
    screen.flow.initWith({acceptingCardMethod(), method("aps", PaymentMethodType::Aps)});
    {
        // The handle to the first form ends with this block, so the texts read afterwards come
        // from a form asked for anew.
        auto form = screen.form("card");
        type(form->cardNumber(), "4242424242424242");
        type(form->cardHolder(), "ANN LEE");
        type(form->expiry(), "1228");
        type(form->cvv(), "123");
        EXPECT_TRUE(form->payEnabled());
    }
    // Selecting another row and coming back is what makes the card form start over.
    screen.viewModel.select("aps");
    screen.viewModel.select("card");

    auto reopened = screen.form("card");
    EXPECT_EQ(reopened->cardNumber()->text(), "4242424242424242");
    EXPECT_EQ(reopened->cardHolder()->text(), "ANN LEE");
    EXPECT_EQ(reopened->expiry()->text(), "1228");
    EXPECT_EQ(reopened->cvv()->text(), "123");
    EXPECT_FALSE(reopened->payEnabled()) << "nothing reported yet";
    // The texts were restored but no input had reported; once all four appear, the same values
    // enable the button without any typing.
    for (auto* input : {reopened->cardNumber(), reopened->cardHolder(), reopened->expiry(), reopened->cvv()}) input->appear();
    EXPECT_TRUE(reopened->payEnabled());
}

TEST(CheckoutForm, SaveBoxOnlyWhenTheMethodAsksAndItsTickIsSent) {
    auto asking = acceptingCardMethod();
    asking->saveMode = WalletSaveMode::AskCustomer;
    for (const auto action : {ActionType::Sale, ActionType::Verify}) {
        MethodsScreen screen(optionsFor(action));
        screen.flow.initWith({asking});
        auto form = screen.form("card");
        EXPECT_EQ(form->showsSaveCardOption(), action == ActionType::Sale) << name(action);
        EXPECT_TRUE(form->agreementText().isEmpty()) << "no agreement text from the provider";
        // The tick is set for Verify too, although that form shows no box, to check that it then
        // has no effect on the call.
        form->setSaveCardChecked(true);
        type(form->cardNumber(), "4242424242424242");
        type(form->cardHolder(), "ANN LEE");
        type(form->expiry(), "1228");
        type(form->cvv(), "123");
        form->pay();
        // The sale carries the tick as true, while the verify call has no place for it.
        const std::string expected = action == ActionType::Sale ? "newCardSale(123,4242424242424242,2028,12,ANN LEE,true,-)"
                                                                : "verifyCard(123,4242424242424242,2028,12,ANN LEE)";
        EXPECT_EQ(screen.flow.factory->calls, std::vector<std::string>{expected});
    }
}

// Every input of the form reports, as it does when it comes on screen.
void appearAll(CheckoutFormModel& form) {
    for (auto* input : {form.cardNumber(), form.cardHolder(), form.expiry(), form.cvv()}) {
        // A form may lack some inputs: the tokenize form returns null for its CVV.
        if (input) input->appear();
    }
    // There is no customer-fields model when the form shows none inline, for example with four
    // fields on a card.
    if (!form.customerFields()) return;
    // The cast result is used at once, so every entry must be a FieldInput.
    for (auto* input : form.customerFields()->inputs()) qobject_cast<FieldInput*>(input)->appear();
}

FormData typedCard() {
    FormData data;
    data.cardNumber = "4242424242424242";
    data.cardHolder = "ANN LEE";
    // This is July 2030; the tokenize test sees it arrive as month 7 and year 2030.
    data.cardExpiry = "0730";
    data.cardCVV = "123";
    return data;
}

TEST(CheckoutForm, InlineCustomerFieldsHoldTheButtonUntilValid) {
    auto withFields = acceptingCardMethod();
    withFields->fields = fields(2);
    MethodsScreen screen;
    screen.flow.initWith({withFields});
    const auto row = PaymentMethodsListEntity::paymentMethod(withFields);
    // Storing the data in the flow before asking for the form stands in for typing: the form's
    // card inputs start out filled.
    screen.flow.dispatch(PaymentMethodsIntent::Store{typedCard(), row});
    auto form = screen.form("card");
    ASSERT_NE(form->customerFields(), nullptr);
    ASSERT_EQ(form->customerFields()->inputs().size(), 2);
    appearAll(*form);
    EXPECT_FALSE(form->payEnabled()) << "the required fields are empty";
    ASSERT_TRUE(currentFormData(screen.flow.state()));
    // Empty fields report as well, so both get an entry in the stored data although neither has a
    // value.
    EXPECT_EQ(currentFormData(screen.flow.state())->customerFieldValues.size(), 2u) << "reported values are stored";

    FormData filled = typedCard();
    // The keys are the names of the two fields that fields(2) made; with a value for each, the new
    // form has nothing left to hold it back.
    filled.customerFieldValues = {{"visible0", "a"}, {"visible1", "b"}};
    screen.flow.dispatch(PaymentMethodsIntent::Store{filled, row});
    auto again = screen.form("card");
    appearAll(*again);
    EXPECT_TRUE(again->payEnabled());

    // Four is the first count beyond the inline limit, so the same method now yields a form
    // without customer fields and with the Continue title.
    withFields->fields = fields(4);
    MethodsScreen many;
    many.flow.initWith({withFields});
    auto continuing = many.form("card");
    EXPECT_EQ(continuing->customerFields(), nullptr) << "asked on the customer-fields screen";
    EXPECT_EQ(continuing->payTitle().toStdString(), getString(sdkBundle(), rawValue(L::ButtonConfirmation)));
    // The stored card has no customer values at all, so an enabled button proves that the fields
    // are not counted here.
    many.flow.dispatch(PaymentMethodsIntent::Store{typedCard(), row});
    auto continuingAgain = many.form("card");
    appearAll(*continuingAgain);
    EXPECT_TRUE(continuingAgain->payEnabled()) << "four fields do not hold the button";
}

TEST(CheckoutForm, TokenizeFormShowsOnlyFieldsMarkedForTokenizing) {
    auto method = acceptingCardMethod();
    // The last argument marks the second field for tokenizing; only that one may get an input.
    method->fields = {std::make_shared<Field>("plain"), std::make_shared<Field>("marked", false, true)};
    MethodsScreen screen(optionsFor(ActionType::Tokenize));
    screen.flow.initWith({method});
    FormData typed = typedCard();
    // The tokenize form has no CVV input, so it must be able to pay with the code empty.
    typed.cardCVV.clear();
    typed.customerFieldValues = {{"marked", "x"}};
    screen.flow.dispatch(PaymentMethodsIntent::Store{typed, PaymentMethodsListEntity::paymentMethod(method)});
    auto form = screen.form("card");
    ASSERT_EQ(form->kind(), "tokenize");
    EXPECT_EQ(form->cvv(), nullptr);
    EXPECT_FALSE(form->showsSaveCardOption());
    ASSERT_NE(form->customerFields(), nullptr);
    ASSERT_EQ(form->customerFields()->inputs().size(), 1);
    EXPECT_EQ(form->customerFields()->inputs().front()->objectName(), "marked");
    EXPECT_EQ(form->payTitle().toStdString(), getString(sdkBundle(), rawValue(L::ButtonTokenize)));
    EXPECT_TRUE(form->payAmount().isEmpty());

    appearAll(*form);
    form->pay();
    EXPECT_EQ(screen.flow.factory->calls, std::vector<std::string>{"tokenize(4242424242424242,7,2030,ANN LEE)"});
    ASSERT_EQ(screen.flow.interactor->executed.size(), 1u);
    // The cast is unchecked and holds only while the requests reaching the interactor are of the
    // test's own Request type.
    const auto* request = static_cast<const Request*>(screen.flow.interactor->executed.front().get());
    // Customer values travel on the request itself and not in the recorded call, so they are
    // checked separately.
    EXPECT_EQ(request->filled, (std::vector<FieldValue>{{"marked", "x"}}));
}

TEST(CheckoutForm, SavedCardPaysWithItsIdOrTheToken) {
    struct Row {
        std::optional<std::string> token;
        bool deletable;
    };
    // Without a token the card pays by its id and can be deleted; with one it pays by token and
    // cannot.
    for (const auto& row : std::vector<Row>{{std::nullopt, true}, {"tok", false}}) {
        auto amex = account(5);
        // Amex makes the code length matter: 987 is refused and 9876 accepted.
        amex->cardType = CardType::Amex;
        MethodsScreen screen(optionsFor(ActionType::Sale, row.token));
        screen.flow.initWith({acceptingCardMethod()}, {amex});
        auto form = screen.form("5");
        ASSERT_EQ(form->kind(), "savedCard");
        EXPECT_TRUE(form->expiry()->disabled());
        EXPECT_EQ(form->cvv()->cardType(), "amex");
        EXPECT_EQ(form->showsDeleteLink(), row.deletable);
        type(form->cvv(), "987");
        EXPECT_FALSE(form->payEnabled()) << "an amex code has four digits";
        type(form->cvv(), "9876");
        EXPECT_TRUE(form->payEnabled());
        // The request is made even in the row without a delete link, to check that the model
        // itself refuses to open the alert.
        form->requestDelete();
        EXPECT_EQ(form->deleteAlertShown(), row.deletable) << "no delete for a token payment";
        form->cancelDelete();
        form->pay();
        // Both calls carry the code, but only the saved-card sale names the account id, 5.
        const std::string expected = row.token ? "tokenSale(9876,-)" : "savedCardSale(9876,5,-)";
        EXPECT_EQ(screen.flow.factory->calls, std::vector<std::string>{expected});
    }
}

TEST(CheckoutForm, DeletingASavedCardGoesThroughTheAlert) {
    MethodsScreen screen;
    // The second account shows that deleting takes away row 5 alone.
    screen.flow.initWith({acceptingCardMethod()}, {account(5), account(6)});
    auto form = screen.form("5");
    ASSERT_TRUE(form->showsDeleteLink());
    form->requestDelete();
    EXPECT_TRUE(form->deleteAlertShown());
    form->cancelDelete();
    EXPECT_FALSE(form->deleteAlertShown());
    EXPECT_TRUE(screen.flow.remover->removed.empty()) << "cancel removes nothing";

    // Cancelling closed the alert, so the delete has to be requested again before it can be
    // confirmed.
    form->requestDelete();
    form->confirmDelete();
    EXPECT_FALSE(form->deleteAlertShown());
    EXPECT_EQ(screen.flow.remover->removed, std::vector<std::int64_t>{5});
    // The test answers the removal by hand through the latest stream. Confirming only records the
    // request for id 5; the row list is compared after true has been sent.
    screen.flow.remover->streams.back()->send(true);
    EXPECT_EQ(screen.rowIds(), (std::vector<std::string>{"6", "card"}));
}

// The delete alert keeps the card with "Cancel" in every payment language, whatever the close
// warning's keep button says.
TEST(CheckoutForm, DeleteAlertKeepsTheCardWithCancel) {
    // The cases are no language, English in both letter cases and a language other than English;
    // all four expect the same English words.
    for (const std::optional<std::string>& language : {std::optional<std::string>(), std::optional<std::string>("EN"),
                                                      std::optional<std::string>("en"), std::optional<std::string>("DE")}) {
        auto options = optionsFor(ActionType::Sale);
        options->language = language;
        MethodsScreen screen(options);
        screen.flow.initWith({acceptingCardMethod()}, {account(5)});
        EXPECT_EQ(screen.form("5")->cancelText(), QStringLiteral("Cancel")) << language.value_or("none");
        EXPECT_EQ(screen.form("5")->deleteLinkText(), QStringLiteral("Delete")) << language.value_or("none");
    }
}

TEST(CheckoutForm, WalletFormStartsFromTheRealValidityOfItsPrefilledFields) {
    // The name matches the first field that fields(1) makes, which is how the merchant's value
    // finds its field.
    struct Additional final : AdditionalField {
        std::string name() const override { return "visible0"; }
        std::string value() const override { return "prefilled"; }
    };
    struct Row {
        const char* what;
        int fields;
        bool prefilled;
        bool pays;
    };
    const std::vector<Row> rows{
        {"no fields", 0, false, true},
        {"a required field left empty", 1, false, false},
        {"a required field the merchant filled", 1, true, true},
    };
    for (const auto& row : rows) {
        auto options = optionsFor(ActionType::Sale);
        if (row.prefilled) options->additionalFields = {std::make_shared<Additional>()};
        auto wallet = method("wallet", PaymentMethodType::ApplePay);
        wallet->fields = fields(row.fields);
        MethodsScreen screen(options);
        screen.flow.initWith({wallet, acceptingCardMethod()});
        screen.viewModel.select("applePay");
        int triggers = 0;
        // The callback holds the counter by reference, so the counter is declared first and
        // destroyed last. Listening starts before the form is made, so a trigger sent while it is
        // being built would be counted too.
        auto listening = platform::NotificationCenter::defaultCenter().addObserver(
            kValidationTriggerNotification, [&](const auto&) { ++triggers; });

        auto form = screen.form("applePay");
        ASSERT_EQ(form->kind(), "applePay");
        // No input is made to appear first, so the outcome rests on the validity the form started
        // with.
        form->pay();
        // Each row expects exactly one of two outcomes: the wallet is presented once, or the
        // validation trigger is sent once.
        EXPECT_EQ(screen.flow.wallet->presented.size(), row.pays ? 1u : 0u) << row.what;
        EXPECT_EQ(triggers, row.pays ? 0 : 1) << row.what << ": the fields are told to show their errors";
    }
}

TEST(CheckoutForm, ApsFormSendsItsMethod) {
    MethodsScreen screen;
    screen.flow.initWith({method("bank", PaymentMethodType::Aps, "Bank")});
    auto form = screen.form("apsBank");
    ASSERT_EQ(form->kind(), "aps");
    EXPECT_TRUE(form->payEnabled());
    EXPECT_EQ(form->apsDisclaimer().toStdString(), getString(sdkBundle(), rawValue(L::ApsPaymentDisclaimer)));
    form->pay();
    // Paying an APS method is seen in the flow's state; the assertion also guards the dereference
    // that follows. The row id is "apsBank", while the stored method keeps its own code, "bank".
    ASSERT_TRUE(screen.flow.state().apsPaymentMethod);
    EXPECT_EQ(screen.flow.state().apsPaymentMethod->code(), "bank");
}

}  // namespace
}  // namespace mobileSDK_UI::test

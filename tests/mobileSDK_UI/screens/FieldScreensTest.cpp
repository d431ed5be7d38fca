/*
 * Drives the customer-field and clarification-field view models over a fake root, then checks what
 * they expose and which intents the root recorded. Most tests build a state with askingFor, attach
 * a model with setParentViewModel, report typed values and press the button. The two screens
 * differ in where typed values live: the customer screen hands a report to the root as a store
 * intent, while the clarification screen holds it until it is sent. The options object stays
 * shared between test and state, so some tests edit it in place to tell a cached value from one
 * read afresh. The last two tests render whole screens to pictures.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/screens/clarificationFields/ClarificationFieldAdapter.h"
#include "mobileSDK_UI/screens/clarificationFields/ClarificationFieldsScreenViewModel.h"
#include "mobileSDK_UI/screens/customerFields/CustomerFieldsScreenViewModel.h"
#include "tests/mobileSDK_UI/fields/FieldFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenFakes.h"
#include "tests/mobileSDK_UI/screens/ScreenPictures.h"

namespace mobileSDK_UI::test {
namespace {

// The pointer-to-const return type matters: askingFor builds its vector by deduction from these
// elements, and a pointer to the fake type would deduce a vector the state could not take.
std::shared_ptr<const CustomerField> customerField(std::string name) {
    auto field = std::make_shared<FakeCustomerField>();
    field->fieldName = std::move(name);
    return field;
}

// Without an open row currentMethod stays unset, so there is no key to save values under. Tests
// that dereference currentMethod must pass true.
RootState askingFor(ActionType action, bool withOpenRow) {
    auto options = std::make_shared<ScreenOptions>();
    options->actionType = action;
    RootState state;
    state.paymentOptions = options;
    state.customerFields = std::vector{customerField("city"), customerField("zip")};
    if (withOpenRow) {
        const auto card = std::make_shared<ScreenMethod>();
        // The same card pointer goes into the list and into currentMethod, so the open row is one
        // of the listed methods.
        state.availablePaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>{card};
        state.currentMethod = PaymentMethodsListEntity::paymentMethod(card);
    }
    return state;
}

TEST(FieldScreens, ButtonsCardsAndDisclaimersByAction) {
    struct Row {
        ActionType action;
        const char* overview;
        bool customerDisclaimer;
        const char* customerButton;
        const char* clarificationButton;
        const char* amount;
    };
    // Tokenize is the one action where the two buttons differ: "Save Card" on the customer screen,
    // "Continue" on the clarification screen. Verify and Tokenize expect an empty amount.
    const std::vector<Row> rows{
        {ActionType::Sale, "payment", true, "Pay", "Pay", "10.50 EUR"},
        {ActionType::Auth, "payment", true, "Pay", "Pay", "10.50 EUR"},
        {ActionType::Verify, "verify", true, "Authorize Card", "Authorize Card", ""},
        {ActionType::Tokenize, "none", false, "Save Card", "Continue", ""},
    };
    for (const auto& row : rows) {
        // A new root and new models for each row, so an overview built for one action cannot be
        // carried into the next.
        FakeRoot root(askingFor(row.action, true));
        CustomerFieldsScreenViewModel customer;
        customer.setParentViewModel(&root);
        ClarificationFieldsScreenViewModel clarification;
        clarification.setParentViewModel(&root);
        EXPECT_EQ(customer.overview().value("kind"), row.overview);
        EXPECT_EQ(clarification.overview().value("kind"), row.overview);
        EXPECT_EQ(customer.showsDisclaimer(), row.customerDisclaimer);
        EXPECT_EQ(customer.buttonTitle(), row.customerButton);
        EXPECT_EQ(clarification.buttonTitle(), row.clarificationButton);
        EXPECT_EQ(customer.buttonAmount(), row.amount);
        EXPECT_EQ(clarification.buttonAmount(), row.amount);
    }
}

// The card is built once per payment: typing changes the state on every keystroke, and the host's
// recurring texts may be megabytes, so only another payment (or VAT note) builds it again.
TEST(FieldScreens, TheOverviewIsBuiltOncePerPaymentNotOnEveryStateChange) {
    // The test keeps a non-const pointer to the options the state will hold, so it can change
    // their texts later without the root announcing anything.
    auto options = std::make_shared<ScreenOptions>();
    options->recurring = {{L::RecurringAmount, RecurringDetailDescription{RecurringDetailDescription::Value{"1.00 EUR"}}}};
    RootState state = askingFor(ActionType::Sale, true);
    state.paymentOptions = options;
    FakeRoot root(state);
    CustomerFieldsScreenViewModel customer;
    ClarificationFieldsScreenViewModel clarification;
    customer.setParentViewModel(&root);
    clarification.setParentViewModel(&root);
    const auto first = customer.overview();
    ASSERT_EQ(first.value("recurringRows").toList().size(), 1);
    EXPECT_EQ(clarification.overview(), first);
    // The spies start after both cards have been read, so the counts below cover later changes
    // alone.
    QSignalSpy customerChanges(&customer, &CustomerFieldsScreenViewModel::overviewChanged);
    QSignalSpy clarificationChanges(&clarification, &ClarificationFieldsScreenViewModel::overviewChanged);

    // Keystrokes: the typed values change, the payment does not. The fake's texts change behind
    // the flow's back, which only a new build would show.
    options->recurring.clear();
    for (const char* typed : {"B", "Be", "Ber"}) {
        root.change([&](RootState& next) {
            // The first keystroke creates the entry for the open row and the later ones overwrite
            // it. currentMethod has to be set here.
            next.savedValues[*next.currentMethod].customerFieldValues = {FieldValue{"city", typed}};
        });
        // Runs the event loop so that a change waiting in the queue is delivered now. Without it a
        // count of zero could mean only that nothing had arrived yet.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(customerChanges.count(), 0);
    EXPECT_EQ(clarificationChanges.count(), 0);
    // The card still shows its one recurring row although the options now have none, which proves
    // it was not built again.
    EXPECT_EQ(customer.overview(), first);

    // Another payment.
    auto next = std::make_shared<ScreenOptions>(*options);
    // The copy was made after the recurring list was cleared, so a newly built card has no rows
    // where the old one had one.
    root.change([&](RootState& changed) { changed.paymentOptions = next; });
    QCoreApplication::processEvents();
    EXPECT_EQ(customerChanges.count(), 1);
    EXPECT_EQ(clarificationChanges.count(), 1);
    EXPECT_TRUE(customer.overview().value("recurringRows").toList().isEmpty());
    EXPECT_TRUE(clarification.overview().value("recurringRows").toList().isEmpty());
}

TEST(FieldScreens, TheVerificationCardCarriesThePaymentIdAndDescription) {
    RootState state = askingFor(ActionType::Verify, true);
    // These options replace the ones askingFor made, so the action type has to be set again.
    auto options = std::make_shared<ScreenOptions>();
    options->actionType = ActionType::Verify;
    options->description = "Card check";
    options->disclaimer = L::RecurringTypeRegular;
    state.paymentOptions = options;
    FakeRoot root(state);
    CustomerFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    EXPECT_EQ(model.overview().value("paymentID"), "order-77");
    EXPECT_EQ(model.overview().value("description"), "Card check");
    EXPECT_TRUE(model.recurringDisclaimer().toString().startsWith("By clicking pay"));

    // The state holds this same object, and the disclaimer disappears without a root change: it is
    // read on each call, unlike the overview, which is kept.
    options->disclaimer.reset();
    EXPECT_FALSE(model.recurringDisclaimer().isValid());
}

TEST(CustomerFieldsScreen, ValuesAreStoredUnderTheOpenRowAndTheButtonSendsWhatIsStored) {
    FakeRoot root(askingFor(ActionType::Sale, true));
    CustomerFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    ASSERT_NE(model.fields(), nullptr);
    EXPECT_EQ(model.fields()->inputs().size(), 2);

    // An invalid report is still stored, empty zip included, but it leaves the button disabled.
    // The pay() that follows must therefore add no send intent, and the list holds the store
    // alone.
    model.onFieldsReported({{"city", "Riga"}, {"zip", ""}}, false);
    model.pay();
    EXPECT_EQ(root.intents, std::vector<std::string>{"customerFields.store(city=Riga,zip=)"}) << "disabled";

    // The root keeps what was stored; the button sends it from there.
    root.change([](RootState& state) {
        // The test writes the values into the state itself, under the open row's key, because the
        // button reads them from there and not from the last report.
        FormData data;
        data.customerFieldValues = {{"city", "Riga"}, {"zip", "LV-1050"}};
        state.savedValues.insert_or_assign(*state.currentMethod, data);
    });
    // The flag is what enables the button. This report may add a store intent of its own, so the
    // check after pay() looks at the last intent and not at the whole list.
    model.onFieldsReported({{"city", "Riga"}, {"zip", "LV-1050"}}, true);
    EXPECT_TRUE(model.isValid());
    model.pay();
    EXPECT_EQ(root.intents.back(), "customerFields.send(city=Riga,zip=LV-1050)");

    model.back();
    model.close();
    EXPECT_EQ(root.intents.back(), "customerFields.close");
    EXPECT_EQ(root.intents[root.intents.size() - 2], "customerFields.back");
}

// With no open row there is no key in savedValues, so the values of the last report are the ones
// the button must send. Losing them here would send an empty form.
TEST(CustomerFieldsScreen, WithoutAnOpenRowTheScreenSendsWhatWasTyped) {
    FakeRoot root(askingFor(ActionType::Sale, false));
    CustomerFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    model.onFieldsReported({{"city", "Riga"}, {"zip", "LV-1050"}}, true);
    model.pay();
    EXPECT_EQ(root.intents.back(), "customerFields.send(city=Riga,zip=LV-1050)");
}

TEST(CustomerFieldsScreen, TheInputsStartFromTheValuesStoredForTheRow) {
    RootState state = askingFor(ActionType::Sale, true);
    FormData data;
    // Only zip has a stored value. Inputs follow the order of the state's fields, city then zip,
    // so the text is expected at index 1.
    data.customerFieldValues = {{"zip", "LV-1050"}};
    state.savedValues.insert_or_assign(*state.currentMethod, data);
    FakeRoot root(state);
    CustomerFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    EXPECT_EQ(savedCustomerFieldValues(root.state()), (std::vector<FieldValue>{{"zip", "LV-1050"}}));
    ASSERT_EQ(model.fields()->inputs().size(), 2);
    EXPECT_EQ(model.fields()->inputs()[1]->property("text").toString(), "LV-1050");
}

TEST(ClarificationFieldsScreen, TheAdapterAsksForARequiredTextWithTheFieldsOwnTexts) {
    auto field = std::make_shared<ScreenClarificationField>("passport", "Passport number");
    // The rule wants nine characters: "AB1234567" is two letters and seven digits, so the
    // adapter's validation method, which passes the value on to this rule, returns true.
    field->rule = [](const std::string& value) { return value.size() == 9; };
    const ClarificationFieldAdapter adapted(field);
    EXPECT_EQ(adapted.name(), "passport");
    EXPECT_TRUE(adapted.isRequired());
    EXPECT_FALSE(adapted.isHidden());
    EXPECT_FALSE(adapted.isTokenize());
    EXPECT_EQ(adapted.label(), "Passport number");
    EXPECT_EQ(adapted.placeholder(), "Passport number");
    EXPECT_EQ(adapted.fieldServerType(), FieldServerType::Text);
    // A clarification field brings no error text of its own, so the adapter gives a general
    // message key in its place.
    EXPECT_EQ(adapted.errorMessage(), std::nullopt);
    EXPECT_EQ(adapted.errorMessageKey(), "message_general_invalid");
    // Stops the test before the next line dereferences a validation method that is not there.
    ASSERT_TRUE(adapted.validationMethod());
    EXPECT_TRUE((*adapted.validationMethod())("AB1234567"));

    // A field without a label gives an empty label; its name does not stand in for it.
    const ClarificationFieldAdapter unlabelled(std::make_shared<ScreenClarificationField>("x"));
    EXPECT_EQ(unlabelled.label(), "");
}

TEST(ClarificationFieldsScreen, ValuesStayOnTheScreenUntilSent) {
    RootState state = askingFor(ActionType::Sale, true);
    state.clarificationFields = std::vector<std::shared_ptr<const ClarificationField>>{
        std::make_shared<ScreenClarificationField>("passport"), std::make_shared<ScreenClarificationField>("birth")};
    FakeRoot root(state);
    ClarificationFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    ASSERT_EQ(model.fields()->inputs().size(), 2);
    // With fields to fill in, appearing sends nothing. The empty intent list checked below covers
    // this call too.
    model.appeared();
    model.onFieldsReported({{"passport", "AB1"}}, false);
    model.pay();
    EXPECT_TRUE(root.intents.empty()) << "nothing is stored, and nothing sent while invalid";
    // A report carries the whole set of values and replaces the one before it, so passport is
    // given again and is sent once, in the order reported.
    model.onFieldsReported({{"passport", "AB1"}, {"birth", "1990"}}, true);
    model.pay();
    model.close();
    EXPECT_EQ(root.intents, (std::vector<std::string>{"clarification.send(passport=AB1,birth=1990)", "clarification.close"}));
}

// With nothing to ask, appearing is itself the answer, and it carries no values. The second
// appeared() must not answer again, or the payment would get two replies to one request.
TEST(ClarificationFieldsScreen, AnEmptyListIsAnsweredAtOnceAndOnce) {
    RootState state = askingFor(ActionType::Sale, true);
    state.clarificationFields = std::vector<std::shared_ptr<const ClarificationField>>{};
    FakeRoot root(state);
    ClarificationFieldsScreenViewModel model;
    model.setParentViewModel(&root);
    model.appeared();
    model.appeared();
    EXPECT_EQ(root.intents, std::vector<std::string>{"clarification.send()"});
}


TEST_F(ScreenPictures, CustomerFieldsWithErrors) {
    auto phone = std::make_shared<FakeCustomerField>();
    phone->fieldName = "phone";
    phone->kind = FieldServerType::Tel;
    phone->placeholderText = "Phone";
    // The stored phone "4930" has four characters and the rule wants six, so this input starts
    // with a value its rule rejects. Street has no stored value at all.
    phone->rule = [](const std::string& value) { return value.size() >= 6; };
    phone->message = "Enter the whole phone number";
    auto city = std::make_shared<FakeCustomerField>();
    city->fieldName = "city";
    city->placeholderText = "City";
    auto zip = std::make_shared<FakeCustomerField>();
    zip->fieldName = "zip";
    zip->hintText = "Postal code";
    // As a provider may send a field: a label, no placeholder and no hint.
    auto street = std::make_shared<FakeCustomerField>();
    street->fieldName = "street";
    street->labelText = "Street";
    RootState state = paidWithCard();
    state.payment.reset();
    state.customerFields = std::vector<std::shared_ptr<const CustomerField>>{phone, city, zip, street};
    FormData typed;
    typed.customerFieldValues = {{"phone", "4930"}, {"city", "Riga"}, {"zip", ""}};
    // Stored values are how the picture gets its typed text: the inputs start from what is saved
    // for the open row.
    state.savedValues.insert_or_assign(*state.currentMethod, typed);
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::CustomerFields, QStringLiteral("screen-customer-fields-errors"), {},
                       QSize(390, 1000)));
}

TEST_F(ScreenPictures, Clarification) {
    auto options = std::make_shared<ScreenOptions>();
    options->actionType = ActionType::Tokenize;
    // Built without askingFor, so no row is open: the clarification screen must render without
    // one.
    RootState state;
    state.paymentOptions = options;
    auto passport = std::make_shared<ScreenClarificationField>("passport", "Passport number");
    state.clarificationFields = std::vector<std::shared_ptr<const ClarificationField>>{
        passport, std::make_shared<ScreenClarificationField>("birth", "Date of birth")};
    FakeRoot root(state);
    EXPECT_TRUE(render(root, SDKScreen::ClarificationFields, QStringLiteral("screen-clarification")));
}

}  // namespace
}  // namespace mobileSDK_UI::test

/*
 * Checks the middle of a flow: from a pay intent to the request it builds, through the events of
 * the running payment, to a result or a retry. A pay intent asks the fake factory for a request,
 * which is either executed at once or parked in the state while the customer fills in fields. Once
 * it runs, pay events set the screen, and intents from those screens go back to the interactor.
 * The factory records each call as text and each Request keeps the values it was filled with, so
 * both can be compared directly.
 */
#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootLogic.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Values = std::vector<FieldValue>;

std::shared_ptr<Options> payOptions(ActionType action) {
    auto options = std::make_shared<Options>();
    options->actionType = action;
    return options;
}

// Handed over with the intents, so that a test can tell whether a request was filled with the
// caller's values.
const Values kValues{{"email", "a@b.c"}};

TEST(RootViewModelPay, EachPayIntentBuildsTheRequestOfTheAction) {
    using Intent = PaymentMethodsIntent;
    struct Row {
        ActionType action;
        Intent::Case intent;
        std::vector<std::string> calls;
    };
    // The year is given with two digits and reaches the factory with four: 27 becomes 2027.
    const Intent::PayNewCardWith newCard{"123", "4111", 27, 12, "Ann Lee", true, kValues};
    const Intent::PaySavedAccountWith saved{42, "321", kValues};
    const Intent::PayToken token{"555", kValues};
    // Saved cards and tokens can be used for sale and auth alone; with tokenize and verify they
    // build nothing. The argument order varies between calls: tokenize takes the month before the
    // year and no CVV, and a saved card's CVV comes before its id.
    const std::vector<Row> rows{
        {ActionType::Sale, newCard, {"newCardSale(123,4111,2027,12,Ann Lee,true,-)"}},
        {ActionType::Auth, newCard, {"newCardAuth(123,4111,2027,12,Ann Lee,true,-)"}},
        {ActionType::Tokenize, newCard, {"tokenize(4111,12,2027,Ann Lee)"}},
        {ActionType::Verify, newCard, {"verifyCard(123,4111,2027,12,Ann Lee)"}},
        {ActionType::Sale, saved, {"savedCardSale(321,42,-)"}},
        {ActionType::Auth, saved, {"savedCardAuth(321,42,-)"}},
        {ActionType::Tokenize, saved, {}},
        {ActionType::Verify, saved, {}},
        {ActionType::Sale, token, {"tokenSale(555,-)"}},
        {ActionType::Auth, token, {"tokenAuth(555,-)"}},
        {ActionType::Tokenize, token, {}},
        {ActionType::Verify, token, {}},
    };
    for (const auto& row : rows) {
        RootHarness flow(payOptions(row.action));
        flow.initWith({cardMethod()});
        flow.dispatch(row.intent);
        EXPECT_EQ(flow.factory->calls, row.calls) << name(row.action) << " intent " << row.intent.index();
        // One call means one executed request and no call means none, so a request is neither lost
        // nor run twice.
        EXPECT_EQ(flow.interactor->executed.size(), row.calls.size());
        if (row.calls.empty()) continue;
        const auto* request = static_cast<const Request*>(flow.interactor->executed.front().get());
        EXPECT_EQ(request->filled, kValues);
        EXPECT_TRUE(flow.state().isLoading);
        EXPECT_EQ(flow.screen(), SDKScreen::Loading);
    }
}

// The recipient's fields are all empty on purpose: what counts is that the object is passed on.
// The recorded call then ends in "recipient", where a flow without one records "-".
TEST(RootViewModelPay, TheRecipientGoesIntoEveryRequestThatTakesOne) {
    struct Recipient final : RecipientInfo {
        std::optional<std::string> walletId() const override { return std::nullopt; }
        std::optional<std::string> walletOwner() const override { return std::nullopt; }
        std::optional<std::string> pan() const override { return std::nullopt; }
        std::optional<std::string> cardHolder() const override { return std::nullopt; }
        std::optional<std::string> country() const override { return std::nullopt; }
        std::optional<std::string> stateCode() const override { return std::nullopt; }
        std::optional<std::string> city() const override { return std::nullopt; }
        std::optional<std::string> address() const override { return std::nullopt; }
    };
    auto options = payOptions(ActionType::Sale);
    options->recipient = std::make_shared<Recipient>();
    RootHarness flow(options);
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::PaySavedAccountWith{1, "1", {}});
    EXPECT_EQ(flow.factory->calls, std::vector<std::string>{"savedCardSale(1,1,recipient)"});
}

// The count decides between paying at once and the customer-fields screen; it uses the same set
// as the checkout forms' inline fields.
TEST(RootViewModelPay, FourApplicableCustomerFieldsParkTheRequest) {
    struct Row {
        const char* what;
        ActionType action;
        std::vector<std::shared_ptr<const CustomerField>> methodFields;
        bool parked;
    };
    // The limit is four. Three visible and five hidden fields stay below it, so hidden fields do
    // not count, and under tokenize the four ordinary fields are ignored in favour of the tokenize
    // ones, which are 3 in one row and 4 in the next.
    const std::vector<Row> rows{
        {"three visible", ActionType::Sale, fields(3, 5), false},
        {"four visible", ActionType::Sale, fields(4), true},
        {"tokenize counts only tokenize fields", ActionType::Tokenize, fields(4, 0, 3), false},
        {"tokenize with four tokenize fields", ActionType::Tokenize, fields(0, 0, 4), true},
    };
    for (const auto& row : rows) {
        RootHarness flow(payOptions(row.action));
        auto card = cardMethod();
        card->fields = row.methodFields;
        flow.initWith({card}, {account(1)});
        // Taken from the same state just before paying, so the number of fields the form sees can
        // be compared with what the flow then decides.
        const auto formFields = customerFieldsForPayment(flow.state());
        flow.takeWrites();

        flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, kValues});

        // Running and parking both cost a single write, so no half-changed state is published
        // between the two.
        EXPECT_EQ(flow.takeWrites(), 1) << row.what;
        EXPECT_EQ(flow.interactor->executed.empty(), row.parked) << row.what;
        EXPECT_EQ(formFields.size() >= kCustomerFieldsScreenThreshold, row.parked) << row.what;
        if (!row.parked) continue;
        EXPECT_EQ(flow.screen(), SDKScreen::CustomerFields) << row.what;
        EXPECT_EQ(flow.state().customerFields->size(), formFields.size()) << row.what;
        ASSERT_TRUE(flow.state().request);

        // The customer-fields screen runs the parked request with its own values, and keeps it.
        const Values typed{{"visible0", "x"}};
        // The values typed on the screen replace those from the pay intent. They fill the parked
        // request and do not go to the interactor as an answer, because no payment is running yet
        // that could have asked for them.
        flow.dispatch(RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::SendCustomerFields{typed}}});
        ASSERT_EQ(flow.interactor->executed.size(), 1u) << row.what;
        EXPECT_EQ(static_cast<const Request*>(flow.interactor->executed.front().get())->filled, typed);
        EXPECT_TRUE(flow.state().request);
        EXPECT_TRUE(flow.interactor->customerFieldsSent.empty());
    }
}

// The fields to count belong to the selected row. With no row selected there is nothing to count,
// so even five visible fields do not park the request.
TEST(RootViewModelPay, WithoutASelectedRowTheRequestRunsAtOnce) {
    RootHarness flow;
    auto card = cardMethod();
    card->fields = fields(5);
    flow.initWith({card});
    flow.dispatch(PaymentMethodsIntent::Select{PaymentMethodsListEntity::paymentMethod(card)});
    ASSERT_FALSE(flow.state().currentMethod) << "selecting the selected row folds it";
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
    EXPECT_EQ(flow.interactor->executed.size(), 1u);
}

// Going back changes the screen but not the request, so the state may hold a request while the
// methods screen is showing.
TEST(RootViewModelPay, BackFromCustomerFieldsKeepsTheParkedRequest) {
    RootHarness flow;
    auto card = cardMethod();
    card->fields = fields(4);
    flow.initWith({card});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
    flow.dispatch(RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::Back{}}});
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods);
    EXPECT_TRUE(flow.state().request);
}

TEST(RootViewModelPay, PayEventsDriveTheScreens) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
    const auto payment = std::make_shared<FakePayment>("card");
    flow.takeWrites();

    // Two hidden fields leave nothing for the customer to fill in. The payment still waits for an
    // answer, so it gets one empty list, without a write or a change of screen.
    flow.payEvent(PayEvent::OnCustomerFields{fields(0, 2)});
    EXPECT_EQ(flow.interactor->customerFieldsSent, std::vector<Values>{Values{}}) << "all hidden: answered at once";
    EXPECT_EQ(flow.takeWrites(), 0);

    // One visible field is enough to show the screen here. The limit of four applies before a
    // payment starts, not to fields that a running payment asks for.
    flow.payEvent(PayEvent::OnCustomerFields{fields(1, 1)});
    EXPECT_EQ(flow.screen(), SDKScreen::CustomerFields);
    EXPECT_EQ(flow.state().customerFields->size(), 2u) << "hidden fields kept";

    // The status event clears the requested fields. The customer-fields event had already turned
    // loading off, so the methods screen is what remains to be shown.
    flow.payEvent(PayEvent::OnStatusChanged{std::make_shared<Status>(true), payment});
    EXPECT_TRUE(flow.state().isTryAgain);
    EXPECT_FALSE(flow.state().customerFields);
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods) << "status leaves the loading flag alone";

    flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://acs"), true, payment});
    EXPECT_EQ(flow.screen(), SDKScreen::ThreeDSecurePage);
    EXPECT_TRUE(flow.state().threeDSecurePageState->isCascading);

    flow.dispatch(RootIntent::ThreeDSecureScreenIntent{{ThreeDSecureScreenIntent::ThreeDSecure{"https://acs/done"}}});
    EXPECT_EQ(flow.interactor->redirects, std::vector<std::string>{"https://acs/done"});

    // Clearing the page state matters for the next event: a page left in the state would keep
    // covering the clarification screen.
    flow.payEvent(PayEvent::OnThreeDSecureRedirectComplete{});
    EXPECT_EQ(flow.screen(), SDKScreen::Loading);
    EXPECT_FALSE(flow.state().threeDSecurePageState) << "the issuer's page is done with";

    flow.payEvent(PayEvent::OnClarificationFields{{}, payment});
    EXPECT_EQ(flow.screen(), SDKScreen::ClarificationFields) << "not hidden behind the finished page";
    flow.takeWrites();
    flow.dispatch(RootIntent::ClarificationFieldsScreenIntent{{ClarificationFieldsScreenIntent::SendFilledFields{kValues}}});
    EXPECT_EQ(flow.interactor->clarificationFieldsSent, std::vector<Values>{kValues});
    EXPECT_EQ(flow.takeWrites(), 1);

    flow.payEvent(PayEvent::OnCompleteWithSuccess{payment});
    EXPECT_EQ(flow.screen(), SDKScreen::SuccessResult);
    EXPECT_EQ(flow.takeWrites(), 1);
}

// A retry keeps the method of the declined payment, "c1", and drops the bank and the other card
// "c2". Saved cards stay because a card method is still on offer, and the stored form values are
// emptied.
TEST(RootViewModelPay, ADeclineWithRetryCanBeTriedAgainWithTheSameMethod) {
    RootHarness flow;
    flow.initWith({cardMethod("c1"), method("bank", PaymentMethodType::Aps, "Bank"), cardMethod("c2")},
                  {account(1), account(2)});
    flow.dispatch(PaymentMethodsIntent::Store{FormData{"", "4111", "A", "12/30", false, {}},
                                              PaymentMethodsListEntity::savedAccount(account(2))});
    flow.dispatch(PaymentMethodsIntent::PaySavedAccountWith{1, "123", {}});
    // Leaves a page in the state before the decline arrives, so the test also shows that the
    // result is not hidden behind it.
    flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://acs"), false, nullptr});
    flow.payEvent(PayEvent::OnCompleteWithDecline{true, "insufficient funds", std::make_shared<FakePayment>("c1")});
    EXPECT_EQ(flow.screen(), SDKScreen::DeclineResult);
    flow.takeWrites();

    flow.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::TryAgain});

    EXPECT_EQ(flow.takeWrites(), 2);
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods);
    std::vector<std::string> codes;
    for (const auto& method : *flow.state().availablePaymentMethods) codes.push_back(method->code());
    EXPECT_EQ(codes, std::vector<std::string>{"c1"});
    EXPECT_EQ(flow.state().savedAccounts->size(), 2u);
    // Saved card 1 is the one that was paid with, and it is also the first in the list.
    EXPECT_EQ(flow.state().currentMethod->identity(), "1");
    EXPECT_TRUE(flow.state().savedValues.empty());
    EXPECT_FALSE(flow.state().payment);
}

TEST(RootViewModelPay, ARetryAfterAnApsPaymentShowsItsPageAgain) {
    RootHarness flow;
    const auto bank = method("bank", PaymentMethodType::Aps, "Bank");
    flow.initWith({cardMethod(), bank}, {account(1)});
    // Saved card 1 is selected at the start, so the bank row has to be chosen first for the retry
    // to return to it.
    flow.dispatch(PaymentMethodsIntent::Select{PaymentMethodsListEntity::paymentMethod(bank)});
    flow.dispatch(PaymentMethodsIntent::PayAPS{bank});
    EXPECT_EQ(flow.screen(), SDKScreen::ApsPage);
    flow.dispatch(RootIntent::ApsScreenIntent{ApsScreenIntent::ExecutePayment});
    EXPECT_EQ(flow.factory->calls, std::vector<std::string>{"apsSale(bank)"});
    EXPECT_FALSE(flow.state().isLoading) << "the page stays while the APS payment runs";
    // The decline brings no payment along, so the method to keep has to come from the flow's own
    // state. With just an APS method left, the saved cards go as well.
    flow.payEvent(PayEvent::OnCompleteWithDecline{true, std::nullopt, nullptr});

    flow.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::TryAgain});

    EXPECT_EQ(flow.state().availablePaymentMethods->size(), 1u);
    EXPECT_TRUE(flow.state().savedAccounts->empty());
    EXPECT_EQ(flow.screen(), SDKScreen::ApsPage);
}

// Where the web engine cannot start (as root with its sandbox on, it would end the process), no
// page is shown: the customer sees an error, nothing of the flow goes on, and the flow ends with
// the reason once the customer has answered.
TEST(RootViewModelPay, WhereNoPageCanStartTheFlowEndsWithTheReasonInsteadOfShowingOne) {
    enum class Route { ThreeDSecure, Aps, RestoredAps };
    // Three routes lead to a page: a 3-D Secure event, the APS intent and a restored APS payment.
    // Each has to ask the page engine first, and the checks after the switch are the same for all
    // three.
    for (const Route route : {Route::ThreeDSecure, Route::Aps, Route::RestoredAps}) {
        SCOPED_TRACE(static_cast<int>(route));
        RootHarness flow;
        // A refusal text means that no page can be started. The same text is what the host gets in
        // the reason at the end.
        flow.pageEngine->refusal = "no pages in this process";
        const auto bank = method("bank", PaymentMethodType::Aps, "Bank");
        flow.initWith({cardMethod(), bank});
        switch (route) {
            case Route::ThreeDSecure:
                flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
                flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://acs"), false, nullptr});
                EXPECT_FALSE(flow.interactor->streams.back()->isListened()) << "the payment went on behind the error";
                break;
            case Route::Aps:
                flow.dispatch(PaymentMethodsIntent::PayAPS{bank});
                break;
            case Route::RestoredAps:
                flow.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>("bank", PaymentMethodType::Aps)}});
                EXPECT_TRUE(flow.interactor->executed.empty()) << "the restore went on behind the error";
                break;
        }
        EXPECT_FALSE(flow.state().threeDSecurePageState);
        EXPECT_FALSE(flow.state().apsPaymentMethod);
        EXPECT_EQ(flow.viewModel().alertTitle(), "Payment not possible");
        // The alert alone does not end the flow; the reason is passed once the customer has
        // pressed its button.
        EXPECT_TRUE(flow.finishes.empty());
        flow.press(0);
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(illegalState,no pages in this process)"});
    }
}

// ExecutePayment takes its method from the open APS page. None is open here, so the intent is
// ignored and the factory is not asked.
TEST(RootViewModelPay, ApsPaymentNeedsAnOpenApsMethod) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.dispatch(RootIntent::ApsScreenIntent{ApsScreenIntent::ExecutePayment});
    EXPECT_TRUE(flow.factory->calls.empty());
}

// No saved card is delivered, so the card method is the current row and the typed values are
// stored under it.
TEST(RootViewModelPay, StoringCustomerFieldsKeepsThemUnderTheCurrentRow) {
    RootHarness flow;
    const auto card = cardMethod();
    flow.initWith({card});
    const auto row = PaymentMethodsListEntity::paymentMethod(card);
    const Values typed{{"a", "1"}, {"b", ""}};

    flow.dispatch(RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::Store{typed}}});
    EXPECT_EQ(flow.state().savedValues.at(row).customerFieldValues, (Values{{"a", "1"}})) << "a new entry: filled only";

    // Replaces the entry with one that has card data and no customer values. The next store then
    // has to keep the empty "b" too and leave the number alone, so a cleared field stays cleared
    // and does not fall back to an older value.
    flow.dispatch(PaymentMethodsIntent::Store{FormData{"", "4111", "Ann", "12/30", true, {}}, row});
    flow.dispatch(RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::Store{typed}}});
    EXPECT_EQ(flow.state().savedValues.at(row).customerFieldValues, typed) << "an entry: all values";
    EXPECT_EQ(flow.state().savedValues.at(row).cardNumber, "4111");
}

// With no request parked, the values are taken as the reply to a running payment. They go to the
// interactor, and loading is turned on in one write.
TEST(RootViewModelPay, SendingCustomerFieldsWithoutAParkedRequestAnswersThePayment) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.takeWrites();
    flow.dispatch(RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::SendCustomerFields{kValues}}});
    EXPECT_EQ(flow.interactor->customerFieldsSent, std::vector<Values>{kValues});
    EXPECT_TRUE(flow.state().isLoading);
    EXPECT_EQ(flow.takeWrites(), 1);
}

TEST(RootViewModelPay, MissingServicesMakeIntentsDoNothing) {
    // The factory is there while the interactor and the remover are not, so a request could be
    // built but not run.
    RootHarness flow(std::make_shared<Options>(), {.payInteractor = false, .factory = true, .remover = false});
    flow.initWith({cardMethod()}, {account(1)});
    flow.takeWrites();
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
    flow.dispatch(PaymentMethodsIntent::Delete{account(1)});
    flow.dispatch(RootIntent::ThreeDSecureScreenIntent{{ThreeDSecureScreenIntent::ThreeDSecure{"https://x"}}});
    // Not even the loading flag may change: with no interactor, no event would ever come to turn
    // it off again.
    EXPECT_EQ(flow.takeWrites(), 0);
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods);
    EXPECT_EQ(flow.state().savedAccounts->size(), 1u);
}

// The error does not move the flow to another screen. It waits behind its alert, and closing the
// alert passes the error's code and message as the reason.
TEST(RootViewModelPay, AFailedPayStreamIsAFinalError) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
    flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::PaymentAlreadyExist, "exists"));
    EXPECT_EQ(flow.screen(), SDKScreen::Loading) << "the loading screen stays under the alert";
    EXPECT_EQ(flow.viewModel().alertTitle(), "Payment already made");
    flow.press(0);
    EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(paymentAlreadyExist,exists)"});
}

}  // namespace
}  // namespace mobileSDK_UI::test

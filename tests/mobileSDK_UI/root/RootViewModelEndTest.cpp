/*
 * Checks how a payment flow ends: which reason it reports, that the reason is reported once, and
 * that the flow stays silent afterwards. A test builds a RootHarness, feeds it init events, pay
 * events, intents and alert button presses, then reads back the state, the screen, the alert and
 * the finishes list. Order matters: initWith has to supply the methods before a pay intent, and a
 * pay stream exists only after a request has been executed. takeWrites gives the number of state
 * writes since its previous call, so a test calls it once to clear the count and again to read it.
 * Table-driven tests build a fresh harness per row, because an ended flow cannot be reused.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Values = std::vector<FieldValue>;

// The message of the error behind the shown alert: the host's and the developer's, never the
// customer's. Empty without an error alert.
std::string errorBehindTheAlert(const RootState& state) {
    // No alert and an alert of another kind, such as the close warning, both give an empty string.
    // An empty result therefore means "no error shown", not "no alert shown".
    if (!state.alertModel) return {};
    if (const auto* info = std::get_if<AlertModel::InfoError>(&state.alertModel->value)) return info->error.message();
    if (const auto* final = std::get_if<AlertModel::FinalError>(&state.alertModel->value)) return final->error.message();
    return {};
}

// An empty mode set hides no final page, so a completed sale waits on its result screen until the
// customer closes it.
std::shared_ptr<Options> optionsWith(ActionType action, std::set<ScreenDisplayMode> modes = {}) {
    auto options = std::make_shared<Options>();
    options->actionType = action;
    options->modes = std::move(modes);
    return options;
}

// A flow on the methods screen with a running new-card payment.
void startPaying(RootHarness& flow) {
    // The single method is a card with code "c1", the same code the fake payments carry. The pay
    // intent needs this method list first; afterwards streams.back() is the stream of the running
    // payment.
    flow.initWith({cardMethod("c1")});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"1", "4111", 30, 1, "A B", false, {}});
}

// Every way the flow ends, with the reason it passes, exactly once.
TEST(RootViewModelEnd, EveryEndOfTheFlowPassesItsReasonOnce) {
    // Declared before the rows because several lambdas capture it by reference and run later,
    // inside the loop. It has to outlive them.
    const auto paid = std::make_shared<FakePayment>("c1");
    struct Row {
        const char* trigger;
        std::shared_ptr<Options> options;
        std::function<void(RootHarness&)> play;
        std::string reason;
    };
    // Each row plays one route to the end and names the expected reason. Rows that press button 0
    // close an error or tokenize alert, rows that press button 1 confirm a close warning, and the
    // two rows with a hidden page press nothing because the pay event itself ends the flow.
    const std::vector<Row> rows{
        {"failed init stream, alert closed", optionsWith(ActionType::Sale),
         [](RootHarness& f) {
             f.init->fail(CoreError(CoreErrorCode::ServerApiError, "bad"));
             f.press(0);
         },
         "withError(serverApiError,bad)"},
        {"empty methods list, alert closed", optionsWith(ActionType::Sale),
         [](RootHarness& f) {
             f.initWith({});
             f.press(0);
         },
         "withError(unknown,Payment methods list is empty)"},
        {"restored payment with a missing method, alert closed", optionsWith(ActionType::Sale),
         [](RootHarness& f) {
             // No methods were delivered before this event, so the code "x" matches nothing and
             // the restore turns into a final error.
             f.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>("x")}});
             f.press(0);
         },
         "withError(paymentMethodNotAvailable,Payment method x does not found)"},
        {"failed pay stream, alert closed", optionsWith(ActionType::Sale),
         [](RootHarness& f) {
             startPaying(f);
             f.interactor->streams.back()->fail(CoreError(CoreErrorCode::NetworkTimeout, "slow"));
             f.press(0);
         },
         "withError(networkTimeout,slow)"},
        {"decline screen closed", optionsWith(ActionType::Sale),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithDecline{false, std::nullopt, paid});
             f.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::Close});
         },
         "decline(c1)"},
        {"success screen closed", optionsWith(ActionType::Sale),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithSuccess{paid});
             f.dispatch(RootIntent::SuccessScreenIntent{ResultSuccessScreenIntent::Close});
         },
         "success(c1)"},
        {"tokenize success alert closed", optionsWith(ActionType::Tokenize),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithSuccess{paid});
             // Tokenize has no result screen of its own: the outcome is an alert over no screen,
             // and closing that alert passes the payment on.
             EXPECT_EQ(f.screen(), SDKScreen::None);
             EXPECT_EQ(f.viewModel().alertTitle(), "Successfully saved card");
             f.press(0);
         },
         "success(c1)"},
        {"tokenize decline alert closed", optionsWith(ActionType::Tokenize),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithDecline{false, std::nullopt, paid});
             EXPECT_EQ(f.viewModel().alertTitle(), "Failed to save card");
             f.press(0);
         },
         "decline(c1)"},
        {"success with the success page hidden", optionsWith(ActionType::Sale, {ScreenDisplayMode::HideSuccessFinalPage}),
         [&](RootHarness& f) {
             startPaying(f);
             // With the success page hidden there is nothing left for the customer to answer, so
             // the reason is expected straight after this event.
             f.payEvent(PayEvent::OnCompleteWithSuccess{paid});
         },
         "success(c1)"},
        {"decline without retry with the decline page hidden",
         optionsWith(ActionType::Sale, {ScreenDisplayMode::HideDeclineFinalPage}),
         [&](RootHarness& f) {
             startPaying(f);
             // The first value says whether a retry is offered. With false the hidden page ends
             // the flow at once; with true the screen is shown in spite of the mode, as
             // ADeclineOfferingARetryShowsItsScreenEvenWhenHidden checks.
             f.payEvent(PayEvent::OnCompleteWithDecline{false, std::nullopt, paid});
         },
         "decline(c1)"},
        {"close warning confirmed before a final state", optionsWith(ActionType::Sale),
         [](RootHarness& f) {
             startPaying(f);
             f.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
             // Button 0 of the close warning cancels it and button 1 confirms it. No result had
             // arrived yet, so the reason is "byUser".
             f.press(1);
         },
         "byUser"},
        {"close warning confirmed after a decline", optionsWith(ActionType::Sale),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithDecline{true, std::nullopt, paid});
             f.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::CloseTryAgain});
             // The same confirmation gives "decline(c1)" here, because a result already known
             // takes precedence over "byUser". The host thus learns the payment's outcome even
             // when the customer leaves through the warning.
             f.press(1);
         },
         "decline(c1)"},
        {"close warning confirmed after a success", optionsWith(ActionType::Sale),
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithSuccess{paid});
             f.dispatch(RootIntent::NavigationIntent{NavigationComponentIntent::Close});
             f.press(1);
         },
         "success(c1)"},
    };
    for (const auto& row : rows) {
        RootHarness flow(row.options);
        row.play(flow);
        // Comparing the whole vector checks the reason and the count together: a second entry
        // would fail just as a wrong text would.
        EXPECT_EQ(flow.finishes, std::vector<std::string>{row.reason}) << row.trigger;
        EXPECT_TRUE(flow.viewModel().isFlowFinished()) << row.trigger;

        // Whatever comes after the end goes nowhere: no second reason, no state change.
        flow.takeWrites();
        // A late method list would normally cause several writes and select a row, so it shows
        // clearly whether the ended flow still reacts.
        flow.init->send(InitEvent{InitEvent::OnInitReceived{{cardMethod()}, {}}});
        // Rows that end before a payment starts, such as the failed init stream, have no pay
        // stream to send on.
        if (!flow.interactor->streams.empty()) {
            flow.payEvent(PayEvent::OnCompleteWithSuccess{paid});
            flow.payEvent(PayEvent::OnThreeDSecureRedirectComplete{});
        }
        // Both of these intents end a running flow directly, without a warning, which makes them
        // the likeliest way to a second reason.
        flow.dispatch(RootIntent::SuccessScreenIntent{ResultSuccessScreenIntent::Close});
        flow.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::Close});
        EXPECT_EQ(flow.finishes.size(), 1u) << row.trigger;
        EXPECT_EQ(flow.takeWrites(), 0) << row.trigger;
        // The end cancels the flow's subscriptions.
        EXPECT_FALSE(flow.init->isListened()) << row.trigger;
        for (const auto& stream : flow.interactor->streams) EXPECT_FALSE(stream->isListened()) << row.trigger;
    }
}

// A success without a payment object still ends the flow, and the reason then reads
// "success(null)". The test goes on to show that cancelling has a visible effect and is not just a
// flag on the stream.
TEST(RootViewModelEnd, TheEndCancelsThePaySubscriptions) {
    RootHarness flow(optionsWith(ActionType::Sale, {ScreenDisplayMode::HideSuccessFinalPage}));
    startPaying(flow);
    flow.payEvent(PayEvent::OnCompleteWithSuccess{nullptr});
    // The checks below are about an ended flow, so the test stops here if the end did not come.
    ASSERT_EQ(flow.finishes, std::vector<std::string>{"success(null)"});
    EXPECT_FALSE(flow.interactor->streams.back()->isListened());
    EXPECT_FALSE(flow.init->isListened());
    // A cancelled subscription no longer hears the stream: an all-hidden fields event would
    // otherwise be answered at once.
    flow.payEvent(PayEvent::OnCustomerFields{fields(0, 1)});
    // fields(0, 1) is no visible and one hidden field. A live subscription would answer it with an
    // empty value list, so an empty customerFieldsSent shows that the event was not heard.
    EXPECT_TRUE(flow.interactor->customerFieldsSent.empty());
}

// Ending at once would take the retry away from the customer. The offer therefore overrides
// HideDeclineFinalPage, and the flow stays open with no reason passed.
TEST(RootViewModelEnd, ADeclineOfferingARetryShowsItsScreenEvenWhenHidden) {
    RootHarness flow(optionsWith(ActionType::Sale, {ScreenDisplayMode::HideDeclineFinalPage}));
    startPaying(flow);
    flow.payEvent(PayEvent::OnCompleteWithDecline{true, "again", nullptr});
    EXPECT_EQ(flow.screen(), SDKScreen::DeclineResult);
    EXPECT_TRUE(flow.finishes.empty());
}

// Asking to close costs one write, the alert itself. Cancelling takes the alert away again and
// leaves the screen as it was, with no reason passed.
TEST(RootViewModelEnd, CancellingTheCloseWarningOnlyRemovesIt) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.takeWrites();
    flow.dispatch(PaymentMethodsIntent::Close{});
    EXPECT_EQ(flow.takeWrites(), 1);
    const auto buttons = flow.viewModel().alertButtons();
    // Stops the test before buttons[0] is read from a list that might be too short.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[0].toMap()["isCancel"].toBool());
    flow.press(0);
    EXPECT_FALSE(flow.state().alertModel);
    EXPECT_TRUE(flow.finishes.empty());
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods);
}

// "Cancel this payment?" asks about a payment under way: it goes by itself once the payment has
// its result, and stays while the payment goes on under it.
TEST(RootViewModelEnd, TheCloseWarningGoesWhenThePaymentHasItsResult) {
    const auto paid = std::make_shared<FakePayment>("c1");
    struct Row {
        const char* event;
        PayEvent::Case value;
        SDKScreen screen;
        bool warningStays;
    };
    // The first three events carry a result and take the warning away; clarification and status
    // leave the payment running, so the question still applies. In each row the screen changes
    // underneath, whether or not the warning stays.
    const std::vector<Row> rows{
        {"success", PayEvent::OnCompleteWithSuccess{paid}, SDKScreen::SuccessResult, false},
        {"decline", PayEvent::OnCompleteWithDecline{false, std::nullopt, paid}, SDKScreen::DeclineResult, false},
        {"decline with a retry", PayEvent::OnCompleteWithDecline{true, std::nullopt, paid}, SDKScreen::DeclineResult,
         false},
        {"clarification", PayEvent::OnClarificationFields{{}, paid}, SDKScreen::ClarificationFields, true},
        {"status", PayEvent::OnStatusChanged{nullptr, paid}, SDKScreen::Loading, true},
    };
    for (const auto& row : rows) {
        RootHarness flow;
        startPaying(flow);
        flow.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
        // Without this check a warning that never appeared would satisfy the rows that expect it
        // to be gone.
        ASSERT_TRUE(flow.state().alertModel) << row.event;
        flow.payEvent(row.value);
        EXPECT_EQ(flow.screen(), row.screen) << row.event;
        EXPECT_EQ(flow.state().alertModel.has_value(), row.warningStays) << row.event;
        EXPECT_TRUE(flow.finishes.empty()) << row.event;
    }

    // Asked again over the result, the question is about leaving it, and stays.
    RootHarness flow;
    startPaying(flow);
    // Here the result comes before the question, the reverse of the rows above. The later status
    // event must not be taken as a reason to remove the warning.
    flow.payEvent(PayEvent::OnCompleteWithDecline{true, std::nullopt, paid});
    flow.dispatch(RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::CloseTryAgain});
    flow.payEvent(PayEvent::OnStatusChanged{nullptr, paid});
    ASSERT_TRUE(flow.state().alertModel);
    EXPECT_TRUE(std::holds_alternative<AlertModel::CloseWarning>(flow.state().alertModel->value));
}

// The customer leaves without answering (the window closed): the flow ends as a confirmed close
// warning ends it, or with the failure it was already showing.
TEST(RootViewModelEnd, LeavingEndsAsAConfirmedCloseOrWithTheShownFailure) {
    const auto paid = std::make_shared<FakePayment>("c1");
    struct Row {
        const char* where;
        std::function<void(RootHarness&)> play;
        std::string reason;
    };
    // The reason follows what is known when the customer leaves: a shown failure gives
    // "withError", a received result gives that result, and otherwise it is "byUser". The decline
    // row offers a retry, yet leaving still passes the decline.
    const std::vector<Row> rows{
        {"loading", [](RootHarness&) {}, "byUser"},
        {"methods", [](RootHarness& f) { f.initWith({cardMethod("c1")}); }, "byUser"},
        {"processing under the close warning",
         [](RootHarness& f) {
             startPaying(f);
             f.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
         },
         "byUser"},
        {"success screen",
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithSuccess{paid});
         },
         "success(c1)"},
        {"decline screen",
         [&](RootHarness& f) {
             startPaying(f);
             f.payEvent(PayEvent::OnCompleteWithDecline{true, std::nullopt, paid});
         },
         "decline(c1)"},
        {"failed payment's alert",
         [](RootHarness& f) {
             startPaying(f);
             f.interactor->streams.back()->fail(CoreError(CoreErrorCode::NetworkTimeout, "slow"));
         },
         "withError(networkTimeout,slow)"},
        {"failed start's alert", [](RootHarness& f) { f.init->fail(CoreError(CoreErrorCode::NetworkError, "x")); },
         "withError(networkError,x)"},
    };
    for (const auto& row : rows) {
        RootHarness flow;
        row.play(flow);
        // Called twice on purpose: the second call finds a finished flow and must add nothing to
        // finishes.
        flow.viewModel().leave();
        flow.viewModel().leave();
        EXPECT_EQ(flow.finishes, std::vector<std::string>{row.reason}) << row.where;
        EXPECT_FALSE(flow.init->isListened()) << row.where;
        for (const auto& stream : flow.interactor->streams) EXPECT_FALSE(stream->isListened()) << row.where;
    }
}

// The intents are sent to a flow that has received no methods yet, so the warning does not depend
// on the matching screen being open. The plain Close of the success and decline screens is not in
// the list, since those two end the flow without asking.
TEST(RootViewModelEnd, EveryOtherCloseAsksFirst) {
    const std::vector<RootIntent::Case> closes{
        RootIntent::PaymentMethodsScreenIntent{{PaymentMethodsIntent::Close{}}},
        RootIntent::CustomerFieldsScreenIntent{{CustomerFieldsScreenIntent::Close{}}},
        RootIntent::ClarificationFieldsScreenIntent{{ClarificationFieldsScreenIntent::Close{}}},
        RootIntent::ThreeDSecureScreenIntent{{ThreeDSecureScreenIntent::Close{}}},
        RootIntent::ApsScreenIntent{ApsScreenIntent::Close},
        RootIntent::DeclineScreenIntent{ResultDeclineScreenIntent::CloseTryAgain},
        RootIntent::InitialLoadingScreenIntent{InitialLoadingScreenIntent::Close},
        RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close},
        RootIntent::NavigationIntent{NavigationComponentIntent::Close},
    };
    for (const auto& close : closes) {
        RootHarness flow;
        flow.dispatch(close);
        // Besides reporting which alternative failed by its index, this keeps the next line from
        // reading an empty optional.
        ASSERT_TRUE(flow.state().alertModel) << close.index();
        EXPECT_TRUE(std::holds_alternative<AlertModel::CloseWarning>(flow.state().alertModel->value));
        EXPECT_TRUE(flow.finishes.empty());
    }
}

TEST(RootViewModelEnd, TheCvvLeavesTheStateWithThePayIntentAndAllCardDataWithTheEnd) {
    RootHarness flow;
    const auto card = cardMethod();
    flow.initWith({card}, {account(1)});
    const auto newCard = PaymentMethodsListEntity::paymentMethod(card);
    const auto saved = PaymentMethodsListEntity::savedAccount(account(1));
    // FormData holds the CVV, number, holder, expiry, the agreement flag and the customer field
    // values, in that order. Two rows get a CVV, so that the test can tell "the paid row is
    // cleared" from "each row is cleared".
    flow.dispatch(PaymentMethodsIntent::Store{FormData{"123", "4111111111111111", "Ann Lee", "12/30", true, {}}, newCard});
    flow.dispatch(PaymentMethodsIntent::Store{FormData{"999", "", "", "", false, {}}, saved});
    flow.takeWrites();

    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"123", "4111111111111111", 30, 12, "Ann Lee", false, {}});

    // One write means that no state is ever published in which the payment runs while the CVV is
    // still stored.
    EXPECT_EQ(flow.takeWrites(), 1) << "removed in the payment's own write";
    EXPECT_EQ(flow.state().savedValues.at(newCard).cardCVV, "");
    // The saved card was not the one being paid with, yet its CVV goes as well.
    EXPECT_EQ(flow.state().savedValues.at(saved).cardCVV, "");
    EXPECT_EQ(flow.state().savedValues.at(newCard).cardNumber, "4111111111111111");

    flow.dispatch(RootIntent::LoadingScreenIntent{LoadingScreenIntent::Close});
    // Confirms the warning and so ends the flow. The number survived the pay intent and has to go
    // now, together with holder and expiry.
    flow.press(1);
    const auto& left = flow.state().savedValues.at(newCard);
    EXPECT_EQ(left.cardNumber, "");
    EXPECT_EQ(left.cardHolder, "");
    EXPECT_EQ(left.cardExpiry, "");
    // The agreement flag is not card data, so the entry stays in the map with this choice intact.
    EXPECT_TRUE(left.isCOFAgreementChecked);
}

// Verify builds no request for a saved card, so nothing is executed here. The CVV must be dropped
// before or regardless of that outcome, or it would stay in the state after a pay intent that led
// nowhere.
TEST(RootViewModelEnd, APayIntentThatBuildsNoRequestStillDropsTheCvv) {
    RootHarness flow(optionsWith(ActionType::Verify));
    const auto card = cardMethod();
    flow.initWith({card});
    const auto row = PaymentMethodsListEntity::paymentMethod(card);
    flow.dispatch(PaymentMethodsIntent::Store{FormData{"123", "", "", "", false, {}}, row});
    flow.takeWrites();
    flow.dispatch(PaymentMethodsIntent::PaySavedAccountWith{1, "123", {}});
    EXPECT_EQ(flow.takeWrites(), 1);
    EXPECT_EQ(flow.state().savedValues.at(row).cardCVV, "");
    EXPECT_TRUE(flow.factory->calls.empty());
}

// Each Delete opens its own removal stream, in the order of the intents: streams[0] belongs to
// account 1 and streams[1] to account 2. The answers come in reverse order to show that each one
// is applied to its own card.
TEST(RootViewModelEnd, CardRemovalRemovesOnlyOnTrue) {
    RootHarness flow;
    flow.initWith({cardMethod()}, {account(1), account(2)});
    flow.dispatch(PaymentMethodsIntent::Delete{account(1)});
    flow.dispatch(PaymentMethodsIntent::Delete{account(2)});
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    ASSERT_EQ(flow.remover->removed, (std::vector<std::int64_t>{1, 2}));

    flow.remover->streams[1]->send(false);
    EXPECT_EQ(flow.state().savedAccounts->size(), 2u) << "false keeps the card";
    EXPECT_EQ(flow.viewModel().alertTitle(), "Something went wrong");
    // Closing this alert does not end the flow: a failed removal is an informational error, unlike
    // a failed payment.
    flow.press(0);

    flow.remover->streams[0]->send(true);
    ASSERT_EQ(flow.state().savedAccounts->size(), 1u);
    EXPECT_EQ(flow.state().savedAccounts->front()->id(), 2);
    EXPECT_EQ(flow.state().currentMethod->identity(), "1") << "the removed card's row stays selected";

    // The first attempt for account 2 ended with false and left the card in place, so it can be
    // deleted again. This third intent opens streams[2].
    flow.dispatch(PaymentMethodsIntent::Delete{account(2)});
    flow.remover->streams[2]->fail(CoreError(CoreErrorCode::ServerApiError, "refused"));
    EXPECT_EQ(errorBehindTheAlert(flow.state()), "refused");
    EXPECT_EQ(flow.viewModel().alertTitle(), "Payment server error");
    EXPECT_EQ(flow.state().savedAccounts->size(), 1u);
    EXPECT_TRUE(flow.finishes.empty());
}

TEST(RootViewModelEnd, WalletAlertsWhenItCannotBeUsed) {
    struct Row {
        const char* what;
        bool canPay;
        bool makesRequest;
        std::optional<ApplePayResult::Case> outcome;
        std::string message;
    };
    // An empty message stands for "no alert at all". Cancelling the sheet is the customer's own
    // choice, so it is the one row where nothing is shown.
    const std::vector<Row> rows{
        {"device cannot pay", false, true, std::nullopt, "ApplePay is not supported on that device"},
        {"no request", true, false, std::nullopt, "Failed to create payment request to ApplePay"},
        {"sheet not shown", true, true, ApplePayResult::FailToPresent{}, "Failed to present ApplePay"},
        {"sheet cancelled", true, true, ApplePayResult::Canceled{}, ""},
    };
    for (const auto& row : rows) {
        RootHarness flow;
        flow.wallet->makesRequest = row.makesRequest;
        flow.initWith({cardMethod()});
        // Set after the methods arrived, so the refusal has to come from a check made when the
        // customer pays, not from the filtering of the offer.
        flow.wallet->canPay = row.canPay;
        flow.dispatch(PaymentMethodsIntent::PayWithApplePay{{}});
        // The first two rows never get as far as a sheet, so there is no outcome to report for
        // them.
        if (row.outcome) flow.wallet->report(*row.outcome);
        EXPECT_EQ(errorBehindTheAlert(flow.state()), row.message) << row.what;
        EXPECT_EQ(flow.viewModel().alertShown(), !row.message.empty()) << row.what;
        EXPECT_TRUE(flow.finishes.empty());
        EXPECT_TRUE(flow.interactor->executed.empty());
    }
}

TEST(RootViewModelEnd, AnAuthorisedWalletPaysAtOnceAndAnswersTheSheetOnce) {
    struct Row {
        ActionType action;
        std::vector<std::string> calls;
    };
    // The "-" in a call stands for a missing recipient. Tokenize builds no wallet request, so its
    // list is empty although the sheet is still presented.
    for (const auto& row : std::vector<Row>{{ActionType::Sale, {"walletSale(tok,-)"}},
                                            {ActionType::Auth, {"walletAuth(tok,-)"}},
                                            {ActionType::Verify, {"verifyWallet(tok)"}},
                                            {ActionType::Tokenize, {}}}) {
        RootHarness flow(optionsWith(row.action));
        auto card = cardMethod();
        // Five visible fields are above the limit of four that sends a card payment to the
        // customer-fields screen. The wallet has to skip that screen, because its sheet is waiting
        // for an answer.
        card->fields = fields(5);
        flow.initWith({card, method("wallet", PaymentMethodType::ApplePay)});
        const Values values{{"visible0", "v"}};
        flow.dispatch(PaymentMethodsIntent::PayWithApplePay{values});
        ASSERT_EQ(flow.wallet->presented.size(), 1u);
        flow.wallet->authorize("tok");
        EXPECT_EQ(flow.factory->calls, row.calls) << name(row.action);
        if (row.calls.empty()) continue;
        ASSERT_EQ(flow.interactor->executed.size(), 1u) << "no customer-fields screen for the wallet";
        // The fake factory's requests are of type Request, which records the values it was filled
        // with; the cast makes that record readable.
        EXPECT_EQ(static_cast<const Request*>(flow.interactor->executed.front().get())->filled, values);

        // The created payment answers the sheet with true. The failure after it would answer false
        // if the handler were still held, which would give {true, false}.
        flow.payEvent(PayEvent::OnPaymentCreated{});
        flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::Unknown, "late"));
        EXPECT_EQ(flow.wallet->completions, std::vector<bool>{true}) << "one answer per authorisation";
    }
}

// The payment fails before OnPaymentCreated, so the sheet is still open and gets false. The error
// is shown to the customer as well, since the sheet's answer carries no message.
TEST(RootViewModelEnd, AFailedPaymentAnswersTheWaitingSheetWithFailure) {
    RootHarness flow;
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::PayWithApplePay{{}});
    flow.wallet->authorize("tok");
    flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::Unknown, "no"));
    EXPECT_EQ(flow.wallet->completions, std::vector<bool>{false});
    EXPECT_EQ(errorBehindTheAlert(flow.state()), "no");
}

TEST(RootViewModelEnd, HandlersDoNothingOnceTheViewModelIsGone) {
    auto options = std::make_shared<Options>();
    auto flow = std::make_unique<RootHarness>(options);
    flow->initWith({cardMethod()});
    flow->dispatch(PaymentMethodsIntent::PayWithApplePay{{}});
    // The wallet, the init stream and a copy of the handler are kept here so that they outlive the
    // harness and can still call back after the reset.
    const auto wallet = flow->wallet;
    const auto init = flow->init;
    auto handler = wallet->handler;
    flow.reset();
    handler(ApplePayResult{ApplePayResult::FailToPresent{}});
    init->send(InitEvent{InitEvent::OnInitReceived{{cardMethod()}, {}}});
    // There is no state left to inspect. What the test checks is that both late calls return
    // without touching the destroyed view model.
    SUCCEED();
}

TEST(RootViewModelEnd, TheFlowWritesNoLog) {
    // Qt's message handler is a plain function pointer, so the lambda cannot capture and the
    // counter has to be static. It is set to zero again because a static keeps its value when the
    // test is repeated in one process.
    static int messages = 0;
    messages = 0;
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    {
        // The inner scope destroys the flow while the counting handler is still installed, so
        // messages written during teardown are counted too.
        RootHarness flow;
        startPaying(flow);
        flow.payEvent(PayEvent::OnCustomerFields{fields(1)});
        flow.payEvent(PayEvent::OnStatusChanged{std::make_shared<Status>(false), nullptr});
        flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://a"), true, nullptr});
        flow.payEvent(PayEvent::OnCompleteWithDecline{true, "no", nullptr});
        flow.interactor->streams.back()->fail(CoreError(CoreErrorCode::Unknown, "x"));
        flow.press(0);
    }
    // Restored before the expectation, so that later tests get their normal message output back
    // even if this one fails.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, 0);
}

}  // namespace
}  // namespace mobileSDK_UI::test

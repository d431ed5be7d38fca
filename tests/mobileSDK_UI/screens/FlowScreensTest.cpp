/*
 * Follows a tap from a screen's view model through the root to its far end: the finish callback,
 * the pay interactor or the next screen. Each test starts a card payment, feeds in the pay event
 * that opens the screen under test, and only then attaches the view model. That order matters,
 * because the model reads the flow's current state.
 */
#include <gtest/gtest.h>

#include "mobileSDK_UI/screens/clarificationFields/ClarificationFieldsScreenViewModel.h"
#include "mobileSDK_UI/screens/customerFields/CustomerFieldsScreenViewModel.h"
#include "mobileSDK_UI/screens/results/ResultDeclineScreenViewModel.h"
#include "mobileSDK_UI/screens/results/ResultSuccessScreenViewModel.h"
#include "mobileSDK_UI/screens/threeDSecure/ThreeDSecureScreenViewModel.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

// The screens' view models over the real root view model: what a tap does to the flow.
namespace mobileSDK_UI::test {
namespace {

// A card payment under way.
void payWithNewCard(RootHarness& flow) {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it. The tests
    // therefore check the screen again after their own pay event.
    flow.initWith({cardMethod()});
    flow.dispatch(PaymentMethodsIntent::PayNewCardWith{"123", "4111", 30, 1, "A B", false, {}});
    ASSERT_EQ(flow.screen(), SDKScreen::Loading);
}

TEST(ScreensInTheFlow, DoneEndsASuccessfulFlowAndTryAgainReturnsToTheMethods) {
    RootHarness success;
    payWithNewCard(success);
    success.payEvent(PayEvent::OnCompleteWithSuccess{std::make_shared<FakePayment>("card")});
    ASSERT_EQ(success.screen(), SDKScreen::SuccessResult);
    ResultSuccessScreenViewModel done;
    done.setParentViewModel(&success.viewModel());
    done.close();
    EXPECT_EQ(success.finishes, std::vector<std::string>{"success(card)"});

    RootHarness declined;
    payWithNewCard(declined);
    // The close button on this decline raises an alert and finishes nothing by itself, so the list
    // of finishes must stay empty until the end of the test.
    declined.payEvent(PayEvent::OnCompleteWithDecline{true, "Try another card", std::make_shared<FakePayment>("card")});
    ASSERT_EQ(declined.screen(), SDKScreen::DeclineResult);
    ResultDeclineScreenViewModel retry;
    retry.setParentViewModel(&declined.viewModel());
    retry.closeButtonTapped();
    EXPECT_TRUE(declined.state().alertModel) << "closing a retry asks first";
    EXPECT_TRUE(declined.finishes.empty());
    declined.press(0);  // the warning is dismissed: the screen stays
    // Trying again leads back to the methods within the same flow, so the host hears of no finish.
    retry.mainButtonTapped();
    EXPECT_EQ(declined.screen(), SDKScreen::PaymentMethods);
    EXPECT_TRUE(declined.finishes.empty());
}

TEST(ScreensInTheFlow, AnEmptyClarificationRequestIsAnsweredAndThePaymentGoesOn) {
    RootHarness flow;
    payWithNewCard(flow);
    flow.payEvent(PayEvent::OnClarificationFields{{}, std::make_shared<FakePayment>("card")});
    ASSERT_EQ(flow.screen(), SDKScreen::ClarificationFields);
    ClarificationFieldsScreenViewModel screen;
    screen.setParentViewModel(&flow.viewModel());
    screen.appeared();
    // The expected list has one entry and that entry is empty: one send without values. No send at
    // all would be an empty outer list.
    EXPECT_EQ(flow.interactor->clarificationFieldsSent, std::vector<std::vector<FieldValue>>{{}});
    EXPECT_EQ(flow.screen(), SDKScreen::Loading);
}

TEST(ScreensInTheFlow, CustomerFieldsTypedWithoutAnOpenRowReachThePayment) {
    RootHarness flow;
    payWithNewCard(flow);
    // The customer closed the row while the payment was on its way.
    flow.dispatch(PaymentMethodsIntent::Select{*flow.state().currentMethod});
    ASSERT_FALSE(flow.state().currentMethod);
    flow.payEvent(PayEvent::OnCustomerFields{fields(2)});
    ASSERT_EQ(flow.screen(), SDKScreen::CustomerFields);
    CustomerFieldsScreenViewModel screen;
    screen.setParentViewModel(&flow.viewModel());
    const std::vector<FieldValue> typed{{"visible0", "a"}, {"visible1", "b"}};
    screen.onFieldsReported(typed, true);
    screen.pay();
    // One send with exactly the reported values. They can only come from the report, since no row
    // was open to store them.
    EXPECT_EQ(flow.interactor->customerFieldsSent, std::vector<std::vector<FieldValue>>{typed});
}

TEST(ScreensInTheFlow, EveryFinishedIssuerPageReachesThePayInteractor) {
    RootHarness flow;
    payWithNewCard(flow);
    flow.payEvent(PayEvent::OnThreeDSecure{std::make_shared<Page>("https://acs.example/challenge"), false,
                                           std::make_shared<FakePayment>("card")});
    ASSERT_EQ(flow.screen(), SDKScreen::ThreeDSecurePage);
    ThreeDSecureScreenViewModel screen;
    screen.setParentViewModel(&flow.viewModel());
    // The model passes on each finished address in order, the challenge page as well as the return
    // page, and does not pick out the last one itself.
    screen.pageFinished(QStringLiteral("https://acs.example/challenge"));
    screen.pageFinished(QStringLiteral("https://pay.example/return"));
    EXPECT_EQ(flow.interactor->redirects,
              (std::vector<std::string>{"https://acs.example/challenge", "https://pay.example/return"}));
}

}  // namespace
}  // namespace mobileSDK_UI::test

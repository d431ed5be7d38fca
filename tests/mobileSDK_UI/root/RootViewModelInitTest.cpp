/*
 * Checks how a flow starts: what it does with the method list, with a failed init stream and with
 * a restored payment. A test sets up options and the fake wallet, sends one or more init events
 * through the harness, and then reads the offer, the selected row, the screen and the alert. The
 * wallet's canPay has to be set before the methods arrive, because it decides whether the wallet
 * is offered. A restored payment is matched against the methods delivered earlier, so its tests
 * differ in whether initWith was called first.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Methods = std::vector<std::shared_ptr<const PaymentMethod>>;
using Accounts = std::vector<std::shared_ptr<const SavedAccount>>;

// A card token narrows a sale to the card method, while no token leaves the full list.
std::shared_ptr<Options> initOptions(ActionType action, std::optional<std::string> token = std::nullopt) {
    auto options = std::make_shared<Options>();
    options->actionType = action;
    options->cardToken = std::move(token);
    return options;
}

// A list that was never set gives the same result as an empty one.
std::vector<std::string> codes(const std::optional<Methods>& methods) {
    std::vector<std::string> found;
    for (const auto& method : methods.value_or(Methods{})) found.push_back(method->code());
    return found;
}

// Saved cards come before methods when the first row is chosen: with accounts 5 and 6 the selected
// identity is "5", although the card method is first in its own list.
TEST(RootViewModelInit, SubscribesAtOnceThenShowsTheMethodsWithTheFirstSavedCardSelected) {
    RootHarness flow;
    EXPECT_EQ(flow.takeWrites(), 0) << "counted from after creation";
    EXPECT_TRUE(flow.state().isLoading);
    EXPECT_EQ(flow.screen(), SDKScreen::InitialLoading);

    flow.initWith({cardMethod(), method("aps", PaymentMethodType::Aps)}, {account(5), account(6)});

    EXPECT_EQ(flow.takeWrites(), 3) << "loading off, the offer, the selected row";
    EXPECT_EQ(flow.screen(), SDKScreen::PaymentMethods);
    ASSERT_TRUE(flow.state().currentMethod);
    EXPECT_EQ(flow.state().currentMethod->identity(), "5");
    EXPECT_EQ(flow.state().savedAccounts->size(), 2u);
}

TEST(RootViewModelInit, OfferDependsOnActionTokenAndWallet) {
    struct Row {
        const char* what;
        ActionType action;
        std::optional<std::string> token;
        bool canPay;
        std::vector<std::string> methods;
        std::size_t savedCards;
        std::string selected;
    };
    // Each row is given the same four methods and one saved card, so the differences come from the
    // action, the token and the wallet alone. Tokenize and verify drop saved cards, which moves
    // the selection from saved card "1" to the row "card".
    const std::vector<Row> rows{
        {"sale, wallet usable", ActionType::Sale, std::nullopt, true, {"card", "aps", "gpay", "wallet"}, 1, "1"},
        {"sale, no wallet", ActionType::Sale, std::nullopt, false, {"card", "aps", "gpay"}, 1, "1"},
        {"sale with a token", ActionType::Sale, "tok", true, {"card"}, 1, "1"},
        {"tokenize", ActionType::Tokenize, std::nullopt, true, {"card"}, 0, "card"},
        {"verify, wallet usable", ActionType::Verify, std::nullopt, true, {"card", "wallet"}, 0, "card"},
        {"verify, no wallet", ActionType::Verify, std::nullopt, false, {"card"}, 0, "card"},
    };
    for (const auto& row : rows) {
        RootHarness flow(initOptions(row.action, row.token));
        flow.wallet->canPay = row.canPay;
        flow.initWith({cardMethod(), method("aps", PaymentMethodType::Aps), method("gpay", PaymentMethodType::GooglePay),
                       method("wallet", PaymentMethodType::ApplePay)},
                      {account(1)});
        EXPECT_EQ(codes(flow.state().availablePaymentMethods), row.methods) << row.what;
        EXPECT_EQ(flow.state().savedAccounts->size(), row.savedCards) << row.what;
        ASSERT_TRUE(flow.state().currentMethod) << row.what;
        EXPECT_EQ(flow.state().currentMethod->identity(), row.selected) << row.what;
    }
}

// A saved card is paid through a card method. With none on offer the accounts are dropped, and the
// selection falls to the first method, whose identity here is "apsBank", its code followed by its
// name.
TEST(RootViewModelInit, SavedCardsNeedACardMethod) {
    RootHarness flow;
    flow.initWith({method("aps", PaymentMethodType::Aps, "Bank")}, {account(1)});
    EXPECT_TRUE(flow.state().savedAccounts->empty());
    EXPECT_EQ(flow.state().currentMethod->identity(), "apsBank");

    RootHarness onlyCards(initOptions(ActionType::Sale));
    // The wallet is the one method delivered and it cannot be used, so the offer ends up empty. No
    // alert is expected in this case, and with no row to select currentMethod stays unset.
    onlyCards.wallet->canPay = false;
    onlyCards.initWith({method("wallet", PaymentMethodType::ApplePay)}, {account(1)});
    EXPECT_FALSE(onlyCards.state().alertModel.has_value());
    EXPECT_TRUE(onlyCards.state().availablePaymentMethods->empty());
    EXPECT_TRUE(onlyCards.state().savedAccounts->empty());
    EXPECT_FALSE(onlyCards.state().currentMethod);
}

// Tokenize takes only the card from the offer, so a list holding just an APS method leaves
// nothing. The customer sees a general text, while the specific message goes into the reason when
// the alert is closed.
TEST(RootViewModelInit, NothingToOfferIsAFinalErrorThatEndsTheFlowWhenClosed) {
    RootHarness flow(initOptions(ActionType::Tokenize));
    flow.initWith({method("aps", PaymentMethodType::Aps)}, {account(1)});
    EXPECT_EQ(flow.viewModel().alertTitle(), "Something went wrong");
    EXPECT_EQ(flow.viewModel().alertMessage().toString(), "An unexpected error occurred. Please try again later.");
    EXPECT_TRUE(flow.finishes.empty());

    EXPECT_TRUE(flow.press(0));
    EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(unknown,Payment methods list is empty)"});
    EXPECT_FALSE(flow.state().alertModel) << "the alert left the state before the flow ended";
}

// The loading screen stays because there is no method list to show in its place. The customer's
// text leaves out "offline", which appears only in the reason.
TEST(RootViewModelInit, AFailedInitStreamShowsItsErrorOverTheLoadingScreen) {
    RootHarness flow;
    flow.init->fail(CoreError(CoreErrorCode::NetworkError, "offline"));
    EXPECT_TRUE(flow.state().isLoading);
    EXPECT_EQ(flow.screen(), SDKScreen::InitialLoading);
    EXPECT_EQ(flow.viewModel().alertTitle(), "Payment service problem");
    EXPECT_EQ(flow.viewModel().alertMessage().toString(),
              "The payment server could not be reached or sent an answer that could not be used. Please try again later.");

    flow.press(0);
    // A second press finds no alert to answer and must not pass a second reason.
    flow.press(0);
    EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(networkError,offline)"});
}

// The payment names its method by the code "c1", while the selected row's identity is "card". For
// a card row, then, the identity is not the method's code, and the two must not be compared with
// each other.
TEST(RootViewModelInit, ARestoredPaymentPaysOnWithItsMethod) {
    RootHarness flow;
    flow.initWith({cardMethod("c1"), method("bank", PaymentMethodType::Aps, "Bank")});
    flow.takeWrites();

    flow.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>("c1")}});

    EXPECT_EQ(flow.factory->calls, std::vector<std::string>{"restore(c1)"});
    ASSERT_EQ(flow.interactor->executed.size(), 1u);
    EXPECT_EQ(flow.state().currentMethod->identity(), "card");
    EXPECT_EQ(flow.screen(), SDKScreen::Loading);
    EXPECT_EQ(flow.takeWrites(), 6) << "loading off twice, payment, row, loading, executing";
}

// The method is stored as the open APS page, but the loading flag is still set and wins when the
// screen is chosen. The page can therefore not be seen before the restore is through.
TEST(RootViewModelInit, ARestoredApsPaymentOpensItsPageButShowsLoadingWhileRestoring) {
    RootHarness flow;
    flow.initWith({cardMethod("c1"), method("bank", PaymentMethodType::Aps, "Bank")});
    flow.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>("bank", PaymentMethodType::Aps)}});
    EXPECT_EQ(flow.state().apsPaymentMethod->code(), "bank");
    EXPECT_TRUE(flow.state().isLoading);
    EXPECT_EQ(flow.screen(), SDKScreen::Loading);
}

TEST(RootViewModelInit, ARestoredPaymentWithAnUnknownMethodEndsWithItsError) {
    struct Row {
        std::optional<std::string> code;
        std::string message;
    };
    // No methods were delivered, so any code is unknown. A payment without a code takes the same
    // path, with "nil" in place of the code in the message.
    for (const auto& row : std::vector<Row>{{"gone", "Payment method gone does not found"},
                                            {std::nullopt, "Payment method nil does not found"}}) {
        RootHarness flow;
        flow.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>(row.code)}});
        EXPECT_EQ(flow.viewModel().alertTitle(), "Payment method unavailable");
        EXPECT_EQ(flow.viewModel().alertMessage().toString(), "This payment method cannot be used right now.");
        flow.press(0);
        EXPECT_EQ(flow.finishes, std::vector<std::string>{"withError(paymentMethodNotAvailable," + row.message + ")"});
    }
}

// Without a factory no request can be built for the restored payment. The row must then stay on
// saved card "9" and not move to the payment's card method, since no payment is going to run with
// it.
TEST(RootViewModelInit, ARestoredPaymentWithoutAFactoryChangesNothingMore) {
    RootHarness flow(std::make_shared<Options>(), {.payInteractor = true, .factory = false, .remover = true});
    flow.initWith({cardMethod("c1")}, {account(9)});
    flow.init->send(InitEvent{InitEvent::OnPaymentRestored{std::make_shared<FakePayment>("c1")}});
    EXPECT_EQ(flow.state().currentMethod->identity(), "9") << "the selected row stays";
    EXPECT_TRUE(flow.interactor->executed.empty());
}

}  // namespace
}  // namespace mobileSDK_UI::test

/*
 * Checks the functions that derive screen, selected method, token payment and method list from a
 * RootState, without a view model or any stream. Each test fills a state by hand, calls the
 * function and compares the result, so a failure points at the rule itself and not at the flow
 * that led to the state. Two further tests fix what equality means for 3-D Secure page states and
 * for list rows.
 */
#include <gtest/gtest.h>

#include "mobileSDK_UI/root/RootState.h"
#include "tests/mobileSDK_UI/root/RootTestSupport.h"

namespace mobileSDK_UI::test {
namespace {

using Methods = std::vector<std::shared_ptr<const PaymentMethod>>;
using Accounts = std::vector<std::shared_ptr<const SavedAccount>>;

// Builds a state in which only the payment options are set and everything else keeps its default.
// The token is passed on as an optional, so "no token" and "empty token" remain two different
// inputs.
RootState stateFor(ActionType action, std::optional<std::string> token = std::nullopt) {
    auto options = std::make_shared<Options>();
    options->actionType = action;
    options->cardToken = std::move(token);
    RootState state;
    state.paymentOptions = options;
    return state;
}

// Each row changes a fresh state and names the one screen that must follow. Rows that set two
// things at once fix the priority between them, so reordering the checks in currentScreen() breaks
// such a row even when each condition still works alone.
TEST(RootState, CurrentScreenFollowsTheNavigationRuleInOrder) {
    const auto decline = FinalPaymentState{FinalPaymentState::Decline{std::nullopt, false}};
    const auto success = FinalPaymentState{FinalPaymentState::Success{}};
    struct Row {
        const char* what;
        ActionType action;
        // Run later, in the loop below. Some of these functions capture `success` and `decline` by
        // reference, which works because both live until the end of the test.
        std::function<void(RootState&)> change;
        SDKScreen expected;
    };
    const std::vector<Row> rows{
        {"nothing loaded", ActionType::Sale, [](RootState&) {}, SDKScreen::None},
        {"loading before the init answer", ActionType::Sale, [](RootState& s) { s.isLoading = true; },
         SDKScreen::InitialLoading},
        {"loading with an empty method list", ActionType::Sale,
         [](RootState& s) {
             s.isLoading = true;
             // A list that is present but empty already counts as an init answer: the screen is
             // Loading, whereas the row above, with no list at all, gives InitialLoading.
             s.availablePaymentMethods = Methods{};
         },
         SDKScreen::Loading},
        {"success wins over loading", ActionType::Sale,
         [&](RootState& s) {
             s.isLoading = true;
             // isLoading is still true here, so the row fails if loading is checked before the
             // final state.
             s.finalPaymentState = success;
         },
         SDKScreen::SuccessResult},
        {"decline", ActionType::Sale, [&](RootState& s) { s.finalPaymentState = decline; }, SDKScreen::DeclineResult},
        {"tokenize success is an alert over an empty card", ActionType::Tokenize,
         [&](RootState& s) { s.finalPaymentState = success; }, SDKScreen::None},
        {"tokenize decline", ActionType::Tokenize, [&](RootState& s) { s.finalPaymentState = decline; },
         SDKScreen::None},
        {"3-D Secure wins over clarification", ActionType::Sale,
         [](RootState& s) {
             s.threeDSecurePageState = ThreeDSecurePageState{};
             // The clarification list is set as well, and on its own it would give
             // ClarificationFields even when empty, as the next row shows; the 3-D Secure page has
             // to be checked first.
             s.clarificationFields = std::vector<std::shared_ptr<const ClarificationField>>{};
         },
         SDKScreen::ThreeDSecurePage},
        {"empty clarification list", ActionType::Sale,
         [](RootState& s) { s.clarificationFields = std::vector<std::shared_ptr<const ClarificationField>>{}; },
         SDKScreen::ClarificationFields},
        {"visible customer fields", ActionType::Sale, [](RootState& s) { s.customerFields = fields(1, 1); },
         SDKScreen::CustomerFields},
        {"hidden customer fields alone with an APS page", ActionType::Sale,
         [](RootState& s) {
             // No visible field and two hidden ones: nothing for the customer to fill in, so the
             // rule must pass over the customer fields and go on to the APS page. That page in
             // turn wins over the method list set below.
             s.customerFields = fields(0, 2);
             s.apsPaymentMethod = method("aps", PaymentMethodType::Aps);
             s.availablePaymentMethods = Methods{};
         },
         SDKScreen::ApsPage},
        {"hidden customer fields alone with methods", ActionType::Sale,
         [](RootState& s) {
             // The same two hidden fields without an APS page fall through one step further, to
             // the method list. With no list either, the last row ends at None.
             s.customerFields = fields(0, 2);
             s.availablePaymentMethods = Methods{};
         },
         SDKScreen::PaymentMethods},
        {"hidden customer fields alone", ActionType::Sale, [](RootState& s) { s.customerFields = fields(0, 2); },
         SDKScreen::None},
    };
    for (const auto& row : rows) {
        // A new state for every row keeps one row's changes from leaking into the next.
        auto state = stateFor(row.action);
        row.change(state);
        EXPECT_EQ(currentScreen(state), row.expected) << row.what;
    }
}

// Follows one state through three selections. The VAT flag has to come from the method that the
// selected row stands for, not from any method that happens to be in the list.
TEST(RootState, SelectedMethodAndVatFollowTheSelectedRow) {
    auto vatCard = cardMethod("card-1");
    vatCard->vat = true;
    const auto aps = method("aps", PaymentMethodType::Aps, "Bank");
    const auto wallet = method("wallet", PaymentMethodType::ApplePay);
    auto state = stateFor(ActionType::Sale);

    EXPECT_EQ(selectedMethod(state), nullptr);
    EXPECT_FALSE(isVatIncluded(state));

    // The APS method comes first on purpose: a saved card must resolve to the first method of type
    // card, here the second entry, and not simply to the first entry.
    state.availablePaymentMethods = Methods{aps, vatCard};
    state.currentMethod = PaymentMethodsListEntity::paymentMethod(aps);
    EXPECT_EQ(selectedMethod(state), aps);
    EXPECT_FALSE(isVatIncluded(state));

    state.currentMethod = PaymentMethodsListEntity::savedAccount(account(7));
    EXPECT_EQ(selectedMethod(state), vatCard) << "a saved card stands for the first card method";
    EXPECT_TRUE(isVatIncluded(state));

    // The saved card with id 7 is still selected, but no card method is left to stand for it, so
    // the result is null and VAT falls back to false.
    state.availablePaymentMethods = Methods{aps, wallet};
    EXPECT_EQ(selectedMethod(state), nullptr) << "no card method offered";
    EXPECT_FALSE(isVatIncluded(state));
}

// Two conditions must hold together: the action is Sale or Auth, and a token is present. An empty
// string counts as present, so Sale with "" is a token payment, while Verify with "t" is not.
TEST(RootState, TokenPaymentOnlyForSaleAndAuthWithAToken) {
    struct Row {
        ActionType action;
        const char* token;  // null: no token
        bool expected;
    };
    const std::vector<Row> rows{
        {ActionType::Sale, "t", true},       {ActionType::Sale, "", true},      {ActionType::Auth, "t", true},
        {ActionType::Sale, nullptr, false},  {ActionType::Verify, "t", false},  {ActionType::Tokenize, "t", false},
    };
    for (const auto& row : rows) {
        // The null pointer has to be sorted out first, since building a std::string from it is
        // undefined behaviour.
        const auto token = row.token ? std::optional<std::string>(row.token) : std::nullopt;
        EXPECT_EQ(isTokenPayment(stateFor(row.action, token)), row.expected)
            << name(row.action) << " token " << (row.token ? row.token : "<none>");
    }
}

// Fixes the order of rows: wallet first, then saved cards, then the card method, then APS.
TEST(RootState, PaymentMethodsListOrder) {
    const auto card = cardMethod();
    const auto aps = method("aps", PaymentMethodType::Aps, "Bank");
    const auto wallet = method("wallet", PaymentMethodType::ApplePay);
    // Reduces the rows to their identity strings, so one comparison covers content, order and
    // count.
    const auto identities = [](const RootState& state) {
        std::vector<std::string> ids;
        for (const auto& row : makePaymentMethodsList(state)) ids.push_back(row.identity());
        return ids;
    };

    auto state = stateFor(ActionType::Sale);
    state.availablePaymentMethods = Methods{card, aps};
    // Saved accounts that were never set are not the same as an empty list: the methods are
    // already there, yet no row appears until the accounts are known.
    EXPECT_TRUE(identities(state).empty()) << "saved cards not known yet";

    state.savedAccounts = Accounts{account(1), account(2)};
    EXPECT_EQ(identities(state), (std::vector<std::string>{"1", "2", "card", "apsBank"}));

    // The wallet stands second among the methods but must come out first, so its position in the
    // input does not decide.
    state.availablePaymentMethods = Methods{card, wallet, aps};
    EXPECT_EQ(identities(state), (std::vector<std::string>{"applePay", "1", "2", "card", "apsBank"}));

    auto token = stateFor(ActionType::Sale, "t");
    token.availablePaymentMethods = Methods{card};
    token.savedAccounts = Accounts{account(3)};
    // With a token the card method is offered but gets no row of its own; only the saved card 3
    // remains.
    EXPECT_EQ(identities(token), (std::vector<std::string>{"3"}));
}

// A null page equals a page without a URL, as both have nothing to load. `a` and `a2` hold
// different page objects and are still equal, so the URL text is compared and not the pointer; the
// cascading flag alone makes two states differ.
TEST(RootState, ThreeDSecurePageStatesCompareByCascadingAndLoadUrl) {
    const ThreeDSecurePageState none{nullptr, false};
    const ThreeDSecurePageState noUrl{std::make_shared<Page>(), false};
    const ThreeDSecurePageState a{std::make_shared<Page>("https://a"), false};
    const ThreeDSecurePageState a2{std::make_shared<Page>("https://a"), false};
    const ThreeDSecurePageState cascading{std::make_shared<Page>("https://a"), true};
    EXPECT_EQ(none, noUrl);
    EXPECT_EQ(a, a2);
    EXPECT_NE(a, cascading);
    EXPECT_NE(a, none);
}

// Codes "x" and "y" differ, but both rows have the identity "apsBank", so the type and name decide
// and the code plays no part. Without a name only "aps" is left, and two unnamed APS methods would
// count as the same row.
TEST(RootState, ListRowsAreEqualByIdentity) {
    const auto first = PaymentMethodsListEntity::paymentMethod(method("x", PaymentMethodType::Aps, "Bank"));
    const auto sameName = PaymentMethodsListEntity::paymentMethod(method("y", PaymentMethodType::Aps, "Bank"));
    const auto unnamed = PaymentMethodsListEntity::paymentMethod(method("z", PaymentMethodType::Aps));
    EXPECT_EQ(first, sameName);
    EXPECT_EQ(unnamed.identity(), "aps");
    EXPECT_EQ(PaymentMethodsListEntity::savedAccount(account(42)).identity(), "42");
    EXPECT_FALSE(PaymentMethodsListEntity::savedAccount(account(42)) == first);
}

}  // namespace
}  // namespace mobileSDK_UI::test

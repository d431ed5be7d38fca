/*
 * Works out what the UI shows from one RootState value, computing afresh and writing nothing back.
 * The choice of screen is a ladder of checks in which the first match wins, and the rows of the
 * list are built from the saved accounts and the offered methods. Questions about the selected row
 * go through selectedMethod, which falls back on firstCardMethod when the row has no method of its
 * own. Absent optionals and null pointers mean "nothing there" and are not errors.
 */
#include "mobileSDK_UI/root/RootState.h"

#include <algorithm>

#include "mobileSDK_UI/root/RootLogic.h"

namespace mobileSDK_UI {
namespace {

std::optional<std::string> loadUrl(const ThreeDSecurePageState& state) {
    if (!state.threeDSecurePage) return std::nullopt;
    return state.threeDSecurePage->loadUrl();
}

}  // namespace

bool operator==(const ThreeDSecurePageState& a, const ThreeDSecurePageState& b) {
    return a.isCascading == b.isCascading && loadUrl(a) == loadUrl(b);
}

std::shared_ptr<const PaymentMethod> firstCardMethod(const RootState& state) {
    if (!state.availablePaymentMethods) return nullptr;
    for (const auto& method : *state.availablePaymentMethods) {
        if (method && method->methodType() == PaymentMethodType::Card) return method;
    }
    return nullptr;
}

std::shared_ptr<const PaymentMethod> selectedMethod(const RootState& state) {
    if (!state.currentMethod) return nullptr;
    // The fallback can still give null, when no card method is offered, so callers have to test
    // the result.
    if (const auto method = state.currentMethod->method()) return method;
    return firstCardMethod(state);
}

bool isVatIncluded(const RootState& state) {
    const auto method = selectedMethod(state);
    return method && method->isVatInfo();
}

bool isTokenPayment(const RootState& state) {
    if (!state.paymentOptions) return false;
    const auto action = state.paymentOptions->action();
    // With Verify or Tokenize a token in the options is ignored.
    return (action == ActionType::Sale || action == ActionType::Auth) && state.paymentOptions->token().has_value();
}

std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields(const RootState& state) {
    if (!state.customerFields) return {};
    return visibleFields(*state.customerFields);
}

SDKScreen currentScreen(const RootState& state) {
    // Tested before isLoading, so a result shows even while the loading flag is still set.
    // Tokenize has no result screen; the view model tells its outcome in an alert.
    if (state.finalPaymentState) {
        if (state.paymentOptions && state.paymentOptions->action() == ActionType::Tokenize) return SDKScreen::None;
        if (std::holds_alternative<FinalPaymentState::Success>(state.finalPaymentState->value)) {
            return SDKScreen::SuccessResult;
        }
        return SDKScreen::DeclineResult;
    }
    // Loading hides the steps tested below, so whoever opens a step for the customer has to clear
    // isLoading as well.
    if (state.isLoading) return state.availablePaymentMethods ? SDKScreen::Loading : SDKScreen::InitialLoading;
    if (state.threeDSecurePageState) return SDKScreen::ThreeDSecurePage;
    if (state.clarificationFields) return SDKScreen::ClarificationFields;
    // A list holding only hidden fields opens no screen, and the next check decides.
    if (!visibleCustomerFields(state).empty()) return SDKScreen::CustomerFields;
    if (state.apsPaymentMethod) return SDKScreen::ApsPage;
    if (state.availablePaymentMethods) return SDKScreen::PaymentMethods;
    return SDKScreen::None;
}

bool isListedMethod(const PaymentMethod& method) { return method.methodType() != PaymentMethodType::GooglePay; }

std::vector<PaymentMethodsListEntity> makePaymentMethodsList(const RootState& state) {
    if (!state.savedAccounts || !state.availablePaymentMethods) return {};
    std::vector<PaymentMethodsListEntity> rows;
    const auto& methods = *state.availablePaymentMethods;
    const auto appendSavedCards = [&] {
        for (const auto& account : *state.savedAccounts) rows.push_back(PaymentMethodsListEntity::savedAccount(account));
    };
    const auto wallet = std::find_if(methods.begin(), methods.end(), [](const auto& method) {
        return method && method->methodType() == PaymentMethodType::ApplePay;
    });
    // Methods Card, ApplePay, Aps with two saved cards give the rows ApplePay, saved 1, saved 2,
    // Card, Aps. A second ApplePay entry gets no row.
    if (wallet != methods.end()) {
        rows.push_back(PaymentMethodsListEntity::paymentMethod(*wallet));
        appendSavedCards();
        for (const auto& method : methods) {
            if (method && method->methodType() != PaymentMethodType::ApplePay && isListedMethod(*method)) {
                rows.push_back(PaymentMethodsListEntity::paymentMethod(method));
            }
        }
        return rows;
    }
    appendSavedCards();
    if (isTokenPayment(state)) return rows;
    for (const auto& method : methods) {
        if (method && isListedMethod(*method)) rows.push_back(PaymentMethodsListEntity::paymentMethod(method));
    }
    return rows;
}

std::optional<FormData> currentFormData(const RootState& state) {
    if (!state.currentMethod) return std::nullopt;
    const auto entry = state.savedValues.find(*state.currentMethod);
    if (entry == state.savedValues.end()) return std::nullopt;
    // The caller gets a copy, so changing it leaves savedValues as it was.
    return entry->second;
}

}  // namespace mobileSDK_UI

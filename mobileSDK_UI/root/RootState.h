#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/PayRequest.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/contract/ThreeDSecurePage.h"
#include "mobileSDK_UI/root/AlertModel.h"
#include "mobileSDK_UI/root/FormData.h"
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/root/SDKScreen.h"

namespace mobileSDK_UI {

// The 3-D Secure page to show. Equal when the cascading flags and the pages' load URLs are
// equal (a missing page or URL counts as absent).
struct ThreeDSecurePageState {
    std::shared_ptr<const ThreeDSecurePage> threeDSecurePage;
    bool isCascading = false;

    friend bool operator==(const ThreeDSecurePageState& a, const ThreeDSecurePageState& b);
};

// The outcome once the payment is final. Cases in tag order 0 and 1.
struct FinalPaymentState {
    struct Decline {
        std::optional<std::string> paymentMessage;
        bool isTryAgain = false;
    };
    struct Success {};

    using Case = std::variant<Decline, Success>;

    Case value;
};

// The state of the navigation component's view model.
struct NavigationComponentState {
    SDKScreen currentScreen = SDKScreen::None;
};

using SavedValues = std::unordered_map<PaymentMethodsListEntity, FormData, PaymentMethodsListEntityHash>;

// The single UI state of one payment flow. Only the root view model writes it, always as a
// whole value.
struct RootState {
    // The UI waits for the provider.
    bool isLoading = false;
    // The try-again flag of the last status reported.
    bool isTryAgain = false;
    std::optional<PaymentMethodsListEntity> currentMethod;
    std::shared_ptr<const Payment> payment;
    std::optional<std::vector<std::shared_ptr<const CustomerField>>> customerFields;
    std::optional<std::vector<std::shared_ptr<const ClarificationField>>> clarificationFields;
    std::optional<AlertModel> alertModel;
    std::optional<std::vector<std::shared_ptr<const SavedAccount>>> savedAccounts;
    // Absent until the init answer arrives.
    std::optional<std::vector<std::shared_ptr<const PaymentMethod>>> availablePaymentMethods;
    std::shared_ptr<const PaymentOptions> paymentOptions;
    std::optional<FinalPaymentState> finalPaymentState;
    std::optional<ThreeDSecurePageState> threeDSecurePageState;
    // The alternative method whose payment page is open.
    std::shared_ptr<const PaymentMethod> apsPaymentMethod;
    // What was typed into each row, kept while the customer moves between rows and screens.
    SavedValues savedValues;
    // A request built but not yet executed, waiting for the customer-fields screen.
    std::shared_ptr<PayRequest> request;
    // The wallet sheet was opened once without a tap; returning to the methods screen does not
    // open it again.
    bool isWalletShownOnAppear = false;
};

// Derived values: computed afresh from the state on every call.

// The method the selected row stands for; for a saved card the first card method.
std::shared_ptr<const PaymentMethod> selectedMethod(const RootState& state);
bool isVatIncluded(const RootState& state);
// A Sale or Auth with the merchant's card token (an empty token counts).
bool isTokenPayment(const RootState& state);
// The screen to show now.
SDKScreen currentScreen(const RootState& state);
// The customer fields that are not hidden, in order; empty when there are none.
std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields(const RootState& state);
// The first card method offered, or null.
std::shared_ptr<const PaymentMethod> firstCardMethod(const RootState& state);
// Whether a method can be listed here: there is no Google Pay on this platform.
bool isListedMethod(const PaymentMethod& method);
// The rows of the payment-methods list: the wallet first when offered, then the saved cards,
// then the other listed methods; a token payment lists only the saved cards. Empty unless both
// the saved cards and the methods are known.
std::vector<PaymentMethodsListEntity> makePaymentMethodsList(const RootState& state);
// What was typed into the open row; nothing without an open row or typed values.
std::optional<FormData> currentFormData(const RootState& state);

}  // namespace mobileSDK_UI

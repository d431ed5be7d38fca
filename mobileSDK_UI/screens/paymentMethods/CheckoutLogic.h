#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentSummaryData.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/contract/WalletSaveMode.h"
#include "mobileSDK_UI/root/FormData.h"
#include "mobileSDK_UI/root/ScreenIntents.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRows.h"

// The decisions of the checkout forms as functions of values: which inputs and blocks a form
// shows, when its button is enabled and what it says, and the intent a tap sends.
namespace mobileSDK_UI {

// What the inputs of a form last reported.
struct CheckoutValidity {
    bool isCardValid = false;
    bool isCvvValid = false;
    bool isCardHolderValid = false;
    bool isExpiryValid = false;
    bool isCustomerFieldsValid = false;
};

// The customer fields a form is about: the method's visible fields that apply to the action.
std::vector<std::shared_ptr<const CustomerField>> checkoutCustomerFields(const PaymentMethod& method,
                                                                         ActionType action);
// From four fields on they are asked on the customer-fields screen; the wallet form shows any
// number inline.
bool showsInlineCustomerFields(RowContent form, std::size_t fieldCount);
bool showsRecurringDisclaimer(RowContent form, std::size_t fieldCount);
bool showsSaveCardOption(ActionType action, WalletSaveMode saveMode);
// Fields that go to the customer-fields screen afterwards do not hold the button back.
bool isFormValid(RowContent form, const CheckoutValidity& validity, std::size_t fieldCount);
PayButtonStyle checkoutPayButtonStyle(RowContent form, ActionType action, std::size_t fieldCount,
                                      const PaymentSummaryData& summary);

// The new-card and tokenize forms' intent: the expiry as the factory parses it (month and the
// two digits of the year). Nothing without a factory or when the expiry lacks either part.
std::optional<PaymentMethodsIntent::PayNewCardWith> newCardIntent(const FormData& values,
                                                                 const CardExpiryFabric* expiryFabric);
// The saved-card form's intent: the merchant's token pays in a token payment, else the card.
PaymentMethodsIntent::Case savedCardIntent(const FormData& values, const SavedAccount& card, bool isTokenPayment);

}  // namespace mobileSDK_UI

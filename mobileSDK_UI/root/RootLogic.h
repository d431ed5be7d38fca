#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/ActionType.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/FieldValue.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/SavedAccount.h"
#include "mobileSDK_UI/root/RootState.h"

// The root view model's decisions as functions of values, so that tables can test them
// without a view model.
namespace mobileSDK_UI {

// The fields that are not hidden, order kept.
std::vector<std::shared_ptr<const CustomerField>> visibleFields(
    const std::vector<std::shared_ptr<const CustomerField>>& fields);
// The fields that apply to the action: for Tokenize those marked for tokenize, else all.
std::vector<std::shared_ptr<const CustomerField>> customerFieldsForAction(
    ActionType action, const std::vector<std::shared_ptr<const CustomerField>>& fields);
// The customer fields a payment with the selected row asks for: the selected method's visible
// fields that apply to the action. Both the count that decides whether the customer-fields
// screen comes first and the inline fields of the checkout forms use this one set.
std::vector<std::shared_ptr<const CustomerField>> customerFieldsForPayment(const RootState& state);
// From this many fields on, the customer-fields screen comes before the payment.
inline constexpr std::size_t kCustomerFieldsScreenThreshold = 4;

// What the init answer offers for the action.
struct InitOffer {
    std::vector<std::shared_ptr<const PaymentMethod>> methods;
    std::vector<std::shared_ptr<const SavedAccount>> savedAccounts;
};
// Saved cards only for Sale and Auth; card methods only for Tokenize and token payments;
// Verify keeps cards and (when the device can pay with the wallet) the wallet; otherwise every
// method, the wallet only when the device can pay with it.
InitOffer offerForAction(ActionType action, bool tokenPayment, bool canPayWithWallet,
                         const std::vector<std::shared_ptr<const PaymentMethod>>& methods,
                         const std::vector<std::shared_ptr<const SavedAccount>>& savedAccounts);

// The row selected first: the first saved card (of `savedAccounts`) or the card method when
// there is one, else the first row of the list.
std::optional<PaymentMethodsListEntity> initialListEntity(
    const RootState& state, const std::vector<std::shared_ptr<const SavedAccount>>& savedAccounts);
// The row selected after a retry: as above with the state's own saved cards.
std::optional<PaymentMethodsListEntity> defaultListEntity(const RootState& state);

// The offered methods whose code is the selected method's code.
std::vector<std::shared_ptr<const PaymentMethod>> methodsWithSelectedCode(const RootState& state);
// Resets the state for a new attempt with `methods`.
void resetForTryAgain(RootState& state, std::vector<std::shared_ptr<const PaymentMethod>> methods);

// The list without the cards whose id is the account's id.
std::vector<std::shared_ptr<const SavedAccount>> removeSavedAccount(
    const std::vector<std::shared_ptr<const SavedAccount>>& accounts, const SavedAccount& account);
std::vector<FieldValue> nonEmptyFieldValues(const std::vector<FieldValue>& values);
// Keeps the customer-field values under the current row (nothing without a current row).
void storeCustomerFieldValues(RootState& state, const std::vector<FieldValue>& values);

// "Payment method <code> does not found", "nil" standing in for a missing code.
std::string unknownMethodMessage(const Payment& payment);

// Card data must not outlive its use: the CVV once a payment was asked with it, everything
// typed about the card once the flow ends. Each answers whether anything was removed.
bool removeCvv(SavedValues& values);
bool removeCardData(SavedValues& values);

}  // namespace mobileSDK_UI

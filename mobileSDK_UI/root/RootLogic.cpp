/*
 * Works out what the customer is offered, which row is selected first and which fields a payment
 * needs, and makes the state changes around a new try and typed values. Functions given a const
 * state or lists leave them alone and return new values in the input's order. resetForTryAgain,
 * storeCustomerFieldValues, removeCvv and removeCardData change their argument in place. The offer
 * is filtered by action first; the row functions then choose among the methods and accounts they
 * are given or find in the state.
 */
#include "mobileSDK_UI/root/RootLogic.h"

#include <algorithm>

namespace mobileSDK_UI {
namespace {

template <typename Keep>
std::vector<std::shared_ptr<const PaymentMethod>> methodsWhere(
    const std::vector<std::shared_ptr<const PaymentMethod>>& methods, Keep keep) {
    std::vector<std::shared_ptr<const PaymentMethod>> kept;
    for (const auto& method : methods) {
        if (method && keep(method->methodType())) kept.push_back(method);
    }
    return kept;
}

bool isCard(PaymentMethodType type) { return type == PaymentMethodType::Card; }

std::optional<PaymentMethodsListEntity> firstRowWith(const RootState& state,
                                                     const std::vector<std::shared_ptr<const SavedAccount>>& accounts) {
    // A card method decides whether saved cards count at all. With one and the accounts A and B,
    // the row is A; with one and no accounts, it is the card method itself. Without one, the
    // accounts passed in are ignored and the first row of the built list is taken, if there is
    // one.
    if (const auto card = firstCardMethod(state)) {
        if (!accounts.empty()) return PaymentMethodsListEntity::savedAccount(accounts.front());
        return PaymentMethodsListEntity::paymentMethod(card);
    }
    const auto rows = makePaymentMethodsList(state);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

std::vector<std::shared_ptr<const CustomerField>> visibleFields(
    const std::vector<std::shared_ptr<const CustomerField>>& fields) {
    std::vector<std::shared_ptr<const CustomerField>> visible;
    for (const auto& field : fields) {
        if (field && !field->isHidden()) visible.push_back(field);
    }
    return visible;
}

std::vector<std::shared_ptr<const CustomerField>> customerFieldsForAction(
    ActionType action, const std::vector<std::shared_ptr<const CustomerField>>& fields) {
    // Only Tokenize narrows the list; for other actions it goes back unchanged, null entries
    // included.
    if (action != ActionType::Tokenize) return fields;
    std::vector<std::shared_ptr<const CustomerField>> applying;
    for (const auto& field : fields) {
        if (field && field->isTokenize()) applying.push_back(field);
    }
    return applying;
}

std::vector<std::shared_ptr<const CustomerField>> customerFieldsForPayment(const RootState& state) {
    const auto method = selectedMethod(state);
    if (!method || !state.paymentOptions) return {};
    // Hidden and null fields go first, so a Tokenize payment is left with fields that are both
    // visible and marked for tokenizing.
    return customerFieldsForAction(state.paymentOptions->action(), visibleFields(method->methodCustomerFields()));
}

InitOffer offerForAction(ActionType action, bool tokenPayment, bool canPayWithWallet,
                         const std::vector<std::shared_ptr<const PaymentMethod>>& methods,
                         const std::vector<std::shared_ptr<const SavedAccount>>& savedAccounts) {
    InitOffer offer;
    // Depends on the action alone: a Sale that is a token payment still offers the saved cards,
    // though its methods are cut to cards below.
    if (action == ActionType::Sale || action == ActionType::Auth) offer.savedAccounts = savedAccounts;
    // Tested before Verify, so a token payment with that action gets cards only, even where the
    // wallet could pay.
    if (action == ActionType::Tokenize || tokenPayment) {
        offer.methods = methodsWhere(methods, isCard);
    } else if (action == ActionType::Verify) {
        offer.methods = methodsWhere(methods, [&](PaymentMethodType type) {
            return isCard(type) || (type == PaymentMethodType::ApplePay && canPayWithWallet);
        });
    } else {
        // Every type passes here except Apple Pay, which needs a usable wallet.
        offer.methods = methodsWhere(
            methods, [&](PaymentMethodType type) { return type != PaymentMethodType::ApplePay || canPayWithWallet; });
    }
    return offer;
}

std::optional<PaymentMethodsListEntity> initialListEntity(
    const RootState& state, const std::vector<std::shared_ptr<const SavedAccount>>& savedAccounts) {
    // Uses the accounts handed in, not those in the state, unlike defaultListEntity.
    return firstRowWith(state, savedAccounts);
}

std::optional<PaymentMethodsListEntity> defaultListEntity(const RootState& state) {
    return firstRowWith(state, state.savedAccounts.value_or(std::vector<std::shared_ptr<const SavedAccount>>{}));
}

std::vector<std::shared_ptr<const PaymentMethod>> methodsWithSelectedCode(const RootState& state) {
    const auto selected = selectedMethod(state);
    if (!selected || !state.availablePaymentMethods) return {};
    const auto code = selected->code();
    std::vector<std::shared_ptr<const PaymentMethod>> same;
    for (const auto& method : *state.availablePaymentMethods) {
        if (method && method->code() == code) same.push_back(method);
    }
    return same;
}

void resetForTryAgain(RootState& state, std::vector<std::shared_ptr<const PaymentMethod>> methods) {
    // Read before anything is reset, so that the answer cannot depend on what the lines below
    // clear.
    const auto selected = selectedMethod(state);
    state.isLoading = false;
    if (!selected || selected->methodType() != PaymentMethodType::Card) {
        // Saved cards stay only when a card method is selected. Otherwise the list becomes empty
        // rather than unset. The current row itself is not touched here.
        state.savedAccounts = std::vector<std::shared_ptr<const SavedAccount>>{};
    }
    state.availablePaymentMethods = std::move(methods);
    state.payment = nullptr;
    state.customerFields.reset();
    state.clarificationFields.reset();
    state.alertModel.reset();
    state.finalPaymentState.reset();
    state.threeDSecurePageState.reset();
    state.savedValues.clear();
}

std::vector<std::shared_ptr<const SavedAccount>> removeSavedAccount(
    const std::vector<std::shared_ptr<const SavedAccount>>& accounts, const SavedAccount& account) {
    std::vector<std::shared_ptr<const SavedAccount>> kept;
    for (const auto& saved : accounts) {
        // Compared by id, so another object for the same card is removed too. Null entries are
        // kept.
        if (!saved || saved->id() != account.id()) kept.push_back(saved);
    }
    return kept;
}

std::vector<FieldValue> nonEmptyFieldValues(const std::vector<FieldValue>& values) {
    std::vector<FieldValue> filled;
    std::copy_if(values.begin(), values.end(), std::back_inserter(filled),
                 [](const FieldValue& value) { return !value.value.empty(); });
    return filled;
}

void storeCustomerFieldValues(RootState& state, const std::vector<FieldValue>& values) {
    if (!state.currentMethod) return;
    const auto entry = state.savedValues.find(*state.currentMethod);
    if (entry != state.savedValues.end()) {
        // An existing entry takes the values whole, empty ones included, so a field the customer
        // cleared stays cleared; its card data is untouched. A new entry, made below, starts with
        // the filled values only.
        entry->second.customerFieldValues = values;
        return;
    }
    FormData fresh;
    fresh.customerFieldValues = nonEmptyFieldValues(values);
    state.savedValues.insert_or_assign(*state.currentMethod, std::move(fresh));
}

std::string unknownMethodMessage(const Payment& payment) {
    return "Payment method " + payment.method().value_or("nil") + " does not found";
}

bool removeCvv(SavedValues& values) {
    bool removed = false;
    for (auto& [row, data] : values) {
        // An already empty code does not count, so a second call straight after the first returns
        // false. The rows themselves stay in the map.
        if (data.cardCVV.empty()) continue;
        data.cardCVV.clear();
        removed = true;
    }
    return removed;
}

bool removeCardData(SavedValues& values) {
    bool removed = false;
    for (auto& [row, data] : values) {
        // Clears the four card texts; the agreement box and the customer field values of the row
        // survive.
        for (auto* text : {&data.cardCVV, &data.cardNumber, &data.cardHolder, &data.cardExpiry}) {
            if (text->empty()) continue;
            text->clear();
            removed = true;
        }
    }
    return removed;
}

}  // namespace mobileSDK_UI

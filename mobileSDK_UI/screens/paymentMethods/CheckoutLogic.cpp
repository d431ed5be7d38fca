/*
 * Works out what a checkout form shows and sends from plain values, keeping no state. The count of
 * customer fields steers most of it: none, a few asked inside the form, or enough to move them to
 * their own screen. The caller gets the fields from checkoutCustomerFields and passes their count
 * to the other functions, so one count has to be used throughout for inputs, validity and button
 * text to agree. The last two functions turn the typed values into the intent for a tap.
 */
#include "mobileSDK_UI/screens/paymentMethods/CheckoutLogic.h"

#include "mobileSDK_UI/root/RootLogic.h"

namespace mobileSDK_UI {
namespace {

// Zero fields must pass without a look at the flag: isCustomerFieldsValid starts false, so a form
// that has no fields would otherwise stay disabled until something set it. With the header's limit
// of four, 0 and 4 pass at once, while 1 to 3 wait for the flag.
bool fieldsAllow(const CheckoutValidity& validity, std::size_t fieldCount) {
    return fieldCount == 0 || fieldCount >= kCustomerFieldsScreenThreshold || validity.isCustomerFieldsValid;
}

bool asksOnFieldsScreen(std::size_t fieldCount) { return fieldCount >= kCustomerFieldsScreenThreshold; }

}  // namespace

std::vector<std::shared_ptr<const CustomerField>> checkoutCustomerFields(const PaymentMethod& method,
                                                                         ActionType action) {
    return customerFieldsForAction(action, visibleFields(method.methodCustomerFields()));
}

bool showsInlineCustomerFields(RowContent form, std::size_t fieldCount) {
    // Comes before the switch so that the wallet form, which answers true for any count, shows no
    // empty block.
    if (fieldCount == 0) return false;
    switch (form) {
        case RowContent::ApplePay:
            return true;
        case RowContent::NewCard:
        case RowContent::Tokenize:
        case RowContent::SavedCard:
            return !asksOnFieldsScreen(fieldCount);
        case RowContent::Aps:
        case RowContent::None:
            break;
    }
    return false;
}

// Unlike the inline fields, a count of zero still shows the disclaimer on the card forms, because
// zero is below the limit.
bool showsRecurringDisclaimer(RowContent form, std::size_t fieldCount) {
    switch (form) {
        case RowContent::ApplePay:
            return true;
        case RowContent::NewCard:
        case RowContent::SavedCard:
            return !asksOnFieldsScreen(fieldCount);
        case RowContent::Tokenize:
        case RowContent::Aps:
        case RowContent::None:
            break;
    }
    return false;
}

bool showsSaveCardOption(ActionType action, WalletSaveMode saveMode) {
    return action != ActionType::Verify && saveMode == WalletSaveMode::AskCustomer;
}

bool isFormValid(RowContent form, const CheckoutValidity& validity, std::size_t fieldCount) {
    switch (form) {
        case RowContent::NewCard:
            return validity.isCardValid && validity.isCvvValid && validity.isCardHolderValid &&
                   validity.isExpiryValid && fieldsAllow(validity, fieldCount);
        // Tokenize does not wait for a CVV; isCvvValid is left out on purpose of the form, not
        // covered by another check.
        case RowContent::Tokenize:
            return validity.isCardValid && validity.isCardHolderValid && validity.isExpiryValid &&
                   fieldsAllow(validity, fieldCount);
        case RowContent::SavedCard:
            return validity.isCvvValid && fieldsAllow(validity, fieldCount);
        case RowContent::ApplePay:
        case RowContent::Aps:
            return true;
        case RowContent::None:
            break;
    }
    return false;
}

// The field count is tested before the action, so a new card under Verify with five fields reads
// Continue, and only with fewer than four reads Verify.
PayButtonStyle checkoutPayButtonStyle(RowContent form, ActionType action, std::size_t fieldCount,
                                      const PaymentSummaryData& summary) {
    const auto pay = PayButtonStyle::pay(summary.value, summary.currency);
    switch (form) {
        case RowContent::NewCard:
            if (asksOnFieldsScreen(fieldCount)) return PayButtonStyle::of(PayButtonStyle::Kind::Continue);
            if (action == ActionType::Verify) return PayButtonStyle::of(PayButtonStyle::Kind::Verify);
            return pay;
        case RowContent::SavedCard:
            if (asksOnFieldsScreen(fieldCount)) return PayButtonStyle::of(PayButtonStyle::Kind::Continue);
            return pay;
        case RowContent::Tokenize:
            if (asksOnFieldsScreen(fieldCount)) return PayButtonStyle::of(PayButtonStyle::Kind::Continue);
            return PayButtonStyle::of(PayButtonStyle::Kind::Tokenize);
        case RowContent::ApplePay:
        case RowContent::Aps:
        case RowContent::None:
            break;
    }
    return pay;
}

// Each step of the expiry can come back empty, and each has its own exit, so the dereferences
// below are reached only with both parts present.
std::optional<PaymentMethodsIntent::PayNewCardWith> newCardIntent(const FormData& values,
                                                                 const CardExpiryFabric* expiryFabric) {
    if (!expiryFabric) return std::nullopt;
    const auto expiry = expiryFabric->createCardExpiry(values.cardExpiry);
    if (!expiry) return std::nullopt;
    const auto month = expiry->expiryMonth();
    const auto year = expiry->expiryYear();
    if (!month || !year) return std::nullopt;
    // The values are matched by position: the year goes before the month.
    return PaymentMethodsIntent::PayNewCardWith{values.cardCVV,    values.cardNumber,
                                                *year,             *month,
                                                values.cardHolder, values.isCOFAgreementChecked,
                                                values.customerFieldValues};
}

// In a token payment the card's id is not sent at all.
PaymentMethodsIntent::Case savedCardIntent(const FormData& values, const SavedAccount& card, bool isTokenPayment) {
    if (isTokenPayment) return PaymentMethodsIntent::PayToken{values.cardCVV, values.customerFieldValues};
    return PaymentMethodsIntent::PaySavedAccountWith{card.id(), values.cardCVV, values.customerFieldValues};
}

}  // namespace mobileSDK_UI

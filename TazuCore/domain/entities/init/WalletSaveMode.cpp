/*
 * Translates the card saving policy to its name and number and back; numbers without an entry fall
 * back to asking the customer.
 */
#include "TazuCore/domain/entities/init/WalletSaveMode.h"

#include "TazuCore/domain/entities/payment/EntryLookup.h"

namespace tazu::core {

std::string_view name(WalletSaveMode mode) {
    switch (mode) {
        case WalletSaveMode::NeverSaveCustomerPaymentData: return "NEVER_SAVE_CUSTOMER_PAYMENT_DATA";
        case WalletSaveMode::AskCustomerBeforeSave: return "ASK_CUSTOMER_BEFORE_SAVE";
        case WalletSaveMode::AlwaysSaveCustomerPaymentData: return "ALWAYS_SAVE_CUSTOMER_PAYMENT_DATA";
    }
    // Reached only by a value cast from outside the enum; the switch has no default, so compilers
    // can warn about an unhandled enumerator.
    return {};
}

std::int32_t value(WalletSaveMode mode) {
    switch (mode) {
        case WalletSaveMode::NeverSaveCustomerPaymentData: return 0;
        case WalletSaveMode::AskCustomerBeforeSave: return 1;
        case WalletSaveMode::AlwaysSaveCustomerPaymentData: return 2;
    }
    return 1;
}

// 2 gives AlwaysSaveCustomerPaymentData; 7 matches no entry and gives AskCustomerBeforeSave, as
// does an absent number.
WalletSaveMode WalletSaveModeCompanion::from(std::optional<std::int32_t> number) {
    if (!number) return WalletSaveMode::AskCustomerBeforeSave;
    return firstEntryWithValue(kAllWalletSaveMode, *number).value_or(WalletSaveMode::AskCustomerBeforeSave);
}

}  // namespace tazu::core

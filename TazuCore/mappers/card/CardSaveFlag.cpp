/*
 * Decides the flag by elimination; the merchant's ban is tested first, because the authorisation
 * branch after it returns the customer's choice without looking at the mode.
 */
#include "TazuCore/mappers/card/CardSaveFlag.h"

namespace tazu::core {

bool cardSaveFlag(CardSaveRequestKind kind, std::optional<WalletSaveMode> methodMode, bool customerChoice) {
    // An absent mode compares unequal here and falls through to the tests below.
    if (methodMode == WalletSaveMode::NeverSaveCustomerPaymentData) return false;
    if (kind == CardSaveRequestKind::CardAuth) return customerChoice;
    if (!methodMode) return false;
    return *methodMode == WalletSaveMode::AlwaysSaveCustomerPaymentData || customerChoice;
}

}  // namespace tazu::core

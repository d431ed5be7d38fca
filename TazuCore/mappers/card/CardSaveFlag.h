#pragma once

#include <optional>

#include "TazuCore/domain/entities/init/WalletSaveMode.h"

namespace tazu::core {

// The new-card payments that carry a "save" flag in their card payload.
enum class CardSaveRequestKind {
    NewCardSale,
    CardAuth,
};

// The "save" flag that a new-card payment sends, from the wallet-save mode of its card method
// (absent when "/init" offered no method with the request's code) and the customer's choice.
// A merchant who never saves cards gets no saved card from any payment, an authorisation
// included. Otherwise a sale follows the method (the customer's choice only when asked, false
// without a method) and an authorisation keeps the customer's choice.
bool cardSaveFlag(CardSaveRequestKind kind, std::optional<WalletSaveMode> methodMode, bool customerChoice);

}  // namespace tazu::core

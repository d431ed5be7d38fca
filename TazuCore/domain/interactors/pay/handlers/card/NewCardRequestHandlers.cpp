/*
 * Turns an optional stored-card type into the optional number that new-card and verify payments
 * send.
 */
#include "TazuCore/domain/interactors/pay/handlers/card/NewCardRequestHandlers.h"

namespace tazu::core {

std::optional<std::int32_t> storedCardValue(const std::optional<StoredCardType>& storedCardType) {
    if (!storedCardType) return std::nullopt;
    return value(*storedCardType);
}

}  // namespace tazu::core

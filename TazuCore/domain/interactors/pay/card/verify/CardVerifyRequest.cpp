/*
 * Applies the same three checks as NewCardPayRequest but derives straight from CardPayRequest, so
 * it has neither a save flag nor a recipient.
 */
#include "TazuCore/domain/interactors/pay/card/verify/CardVerifyRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

CardVerifyRequest::CardVerifyRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                                     std::string cardHolder, std::optional<StoredCardType> storedCardType)
    : cvv(std::move(cvv)),
      pan(std::move(pan)),
      expiryDate(std::move(expiryDate)),
      cardHolder(std::move(cardHolder)),
      storedCardType(storedCardType) {}

bool CardVerifyRequest::validate() const {
    // Each check must pass; a storedCardType that is absent or None does not block the request.
    return isCvvAcceptable(cvv) && isCardAcceptable(panValidator_, pan, cardHolder, expiryDate) &&
           isStoredCardTypeAcceptable(storedCardType);
}

std::string CardVerifyRequest::toString() const {
    // Card data goes in by field name only. The stored-card type is shown by its entry name, such
    // as "TYPE_2", and a missing one is passed as nullopt.
    return requestText::Builder("CardVerifyRequest")
        .secret("cvv")
        .secret("pan")
        .secret("expiryDate", expiryDate != nullptr)
        .secret("cardHolder")
        .text("storedCardType", storedCardType ? std::optional<std::string>(name(*storedCardType)) : std::nullopt)
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core

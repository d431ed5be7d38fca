/*
 * Stores the typed-in card, checks it through the helpers of CardPayRequest and builds the text
 * form for the concrete sale and authorisation classes.
 */
#include "TazuCore/domain/interactors/pay/card/NewCardPayRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

NewCardPayRequest::NewCardPayRequest(std::string cvv, std::string pan, std::shared_ptr<const CardDate> expiryDate,
                                     std::string cardHolder, bool saveCard,
                                     std::optional<StoredCardType> storedCardType)
    : cvv(std::move(cvv)),
      pan(std::move(pan)),
      expiryDate(std::move(expiryDate)),
      cardHolder(std::move(cardHolder)),
      saveCard(saveCard),
      storedCardType(storedCardType) {}

// The checks stop at the first failure; a null expiryDate makes the card check fail rather than
// crash.
bool NewCardPayRequest::validate() const {
    return isCvvAcceptable(cvv) && isCardAcceptable(panValidator_, pan, cardHolder, expiryDate) &&
           isStoredCardTypeAcceptable(storedCardType);
}

std::string NewCardPayRequest::textForm(std::string_view typeName) const {
    // The card data and the recipient are passed by name, at most with a flag telling whether they
    // are set. A missing storedCardType stays nullopt, while StoredCardType::None appears as
    // "NONE".
    return requestText::Builder(typeName)
        .secret("cvv")
        .secret("pan")
        .secret("expiryDate", expiryDate != nullptr)
        .secret("cardHolder")
        .flag("saveCard", saveCard)
        .text("storedCardType", storedCardType ? std::optional<std::string>(name(*storedCardType)) : std::nullopt)
        .secret("recipientInfo", recipientInfo != nullptr)
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core

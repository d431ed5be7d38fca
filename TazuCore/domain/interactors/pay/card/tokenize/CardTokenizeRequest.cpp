/*
 * Holds the card to be saved and applies only the shared card check, with neither a CVV nor a
 * stored-card type.
 */
#include "TazuCore/domain/interactors/pay/card/tokenize/CardTokenizeRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

CardTokenizeRequest::CardTokenizeRequest(std::string pan, std::shared_ptr<const CardDate> expiryDate,
                                         std::string cardHolder)
    : pan(std::move(pan)), expiryDate(std::move(expiryDate)), cardHolder(std::move(cardHolder)) {}

bool CardTokenizeRequest::validate() const { return isCardAcceptable(panValidator_, pan, cardHolder, expiryDate); }

std::string CardTokenizeRequest::toString() const {
    // The number and holder are passed by name only, and the date as a flag telling whether it is
    // set, so no card data reaches the text.
    return requestText::Builder("CardTokenizeRequest")
        .secret("pan")
        .secret("expiryDate", expiryDate != nullptr)
        .secret("cardHolder")
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core

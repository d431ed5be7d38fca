/*
 * Keeps the CVV for the token-based requests, checks its length and builds the text that their
 * toString() returns.
 */
#include "TazuCore/domain/interactors/pay/card/CardTokenPayRequest.h"

#include <utility>

#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

CardTokenPayRequest::CardTokenPayRequest(std::string cvv) : cvv(std::move(cvv)) {}

bool CardTokenPayRequest::validate() const { return isCvvAcceptable(cvv); }

std::string CardTokenPayRequest::textForm(std::string_view typeName) const {
    // secret() gets only the field name, so the CVV itself cannot reach the text.
    return requestText::Builder(typeName)
        .secret("cvv")
        .secret("recipientInfo", recipientInfo != nullptr)
        .fieldValues("customerFields", customerFields)
        .str();
}

}  // namespace tazu::core

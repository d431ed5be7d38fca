/*
 * Leaves storage and the CVV check to CardTokenPayRequest and adds only its name for the text
 * form.
 */
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthTokenizeRequest.h"

#include <utility>

namespace tazu::core {

CardAuthTokenizeRequest::CardAuthTokenizeRequest(std::string cvv) : CardTokenPayRequest(std::move(cvv)) {}

std::string CardAuthTokenizeRequest::toString() const { return textForm("CardAuthTokenizeRequest"); }

}  // namespace tazu::core

/*
 * Leaves storage and the CVV check to CardTokenPayRequest and adds only its name for the text
 * form.
 */
#include "TazuCore/domain/interactors/pay/card/sale/CardSaleTokenizeRequest.h"

#include <utility>

namespace tazu::core {

CardSaleTokenizeRequest::CardSaleTokenizeRequest(std::string cvv) : CardTokenPayRequest(std::move(cvv)) {}

std::string CardSaleTokenizeRequest::toString() const { return textForm("CardSaleTokenizeRequest"); }

}  // namespace tazu::core

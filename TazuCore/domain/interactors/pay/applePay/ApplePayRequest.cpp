/*
 * Gives the Apple Pay requests their common method code, refuses an empty token and builds the
 * text form they share.
 */
#include "TazuCore/domain/interactors/pay/applePay/ApplePayRequest.h"

#include <utility>

#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

ApplePayRequest::ApplePayRequest(std::string token)
    : PayRequest(std::string(value(PaymentMethodType::ApplePay))), token(std::move(token)) {}

bool ApplePayRequest::validate() const { return !token.empty(); }

std::string ApplePayRequest::textForm(std::string_view typeName,
                                      const std::shared_ptr<const RecipientInfo>* recipientInfo) const {
    requestText::Builder text(typeName);
    text.secret("token");
    // The outer pointer tells whether the request type has a recipient at all, the inner one
    // whether it is set.
    if (recipientInfo) text.secret("recipientInfo", *recipientInfo != nullptr);
    return text.fieldValues("customerFields", customerFields).str();
}

}  // namespace tazu::core

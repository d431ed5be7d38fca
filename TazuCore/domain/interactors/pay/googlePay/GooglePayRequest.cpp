/*
 * Stores and checks what the Google Pay requests share and builds their text form.
 */
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayRequest.h"

#include <utility>

#include "TazuCore/domain/entities/init/PaymentMethodType.h"
#include "TazuCore/domain/interactors/RequestText.h"

namespace tazu::core {

GooglePayRequest::GooglePayRequest(std::string merchantId, std::string token, GooglePayEnvironment environment)
    : PayRequest(std::string(value(PaymentMethodType::GooglePay))),
      merchantId(std::move(merchantId)),
      token(std::move(token)),
      environment(environment) {}

bool GooglePayRequest::validate() const { return !merchantId.empty() && !token.empty(); }

std::string GooglePayRequest::textForm(std::string_view typeName,
                                       const std::shared_ptr<const RecipientInfo>* recipientInfo) const {
    requestText::Builder text(typeName);
    // The merchant id is written in clear, but the token is passed by field name only.
    text.text("merchantId", merchantId)
        .secret("token")
        .text("environment", name(environment))
        .fieldValues("customerFields", customerFields);
    // Two levels of null differ here: a null pointer means the class has no recipient field and it
    // is left out, while a pointer to an empty shared_ptr means the recipient is not set.
    if (recipientInfo) text.secret("recipientInfo", *recipientInfo != nullptr);
    return text.str();
}

}  // namespace tazu::core

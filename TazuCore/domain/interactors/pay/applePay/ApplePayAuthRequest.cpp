/*
 * Hands the token to the shared Apple Pay base and lets the text form mention the recipient.
 */
#include "TazuCore/domain/interactors/pay/applePay/ApplePayAuthRequest.h"

#include <utility>

namespace tazu::core {

ApplePayAuthRequest::ApplePayAuthRequest(std::string token) : ApplePayRequest(std::move(token)) {}

std::string ApplePayAuthRequest::toString() const { return textForm("ApplePayAuthRequest", &recipientInfo); }

}  // namespace tazu::core

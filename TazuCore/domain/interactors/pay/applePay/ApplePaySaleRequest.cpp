/*
 * Leaves token handling to the shared Apple Pay base and adds the recipient to the text form.
 */
#include "TazuCore/domain/interactors/pay/applePay/ApplePaySaleRequest.h"

#include <utility>

namespace tazu::core {

ApplePaySaleRequest::ApplePaySaleRequest(std::string token) : ApplePayRequest(std::move(token)) {}

std::string ApplePaySaleRequest::toString() const { return textForm("ApplePaySaleRequest", &recipientInfo); }

}  // namespace tazu::core

/*
 * Passes null to textForm() because a verification has no recipient, so its text leaves that entry
 * out.
 */
#include "TazuCore/domain/interactors/pay/applePay/ApplePayVerifyRequest.h"

#include <utility>

namespace tazu::core {

ApplePayVerifyRequest::ApplePayVerifyRequest(std::string token) : ApplePayRequest(std::move(token)) {}

std::string ApplePayVerifyRequest::toString() const { return textForm("ApplePayVerifyRequest", nullptr); }

}  // namespace tazu::core

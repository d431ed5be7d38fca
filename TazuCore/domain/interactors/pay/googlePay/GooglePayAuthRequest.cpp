/*
 * Passes its data to GooglePayRequest for storage and checking.
 */
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayAuthRequest.h"

#include <utility>

namespace tazu::core {

GooglePayAuthRequest::GooglePayAuthRequest(std::string merchantId, std::string token, GooglePayEnvironment environment)
    : GooglePayRequest(std::move(merchantId), std::move(token), environment) {}

// The address of its own recipientInfo tells the base to report whether one is set.
std::string GooglePayAuthRequest::toString() const { return textForm("GooglePayAuthRequest", &recipientInfo); }

}  // namespace tazu::core

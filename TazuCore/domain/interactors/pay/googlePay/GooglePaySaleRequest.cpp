/*
 * Passes its data to GooglePayRequest for storage and checking.
 */
#include "TazuCore/domain/interactors/pay/googlePay/GooglePaySaleRequest.h"

#include <utility>

namespace tazu::core {

GooglePaySaleRequest::GooglePaySaleRequest(std::string merchantId, std::string token, GooglePayEnvironment environment)
    : GooglePayRequest(std::move(merchantId), std::move(token), environment) {}

// The address of its own recipientInfo tells the base to report whether one is set.
std::string GooglePaySaleRequest::toString() const { return textForm("GooglePaySaleRequest", &recipientInfo); }

}  // namespace tazu::core

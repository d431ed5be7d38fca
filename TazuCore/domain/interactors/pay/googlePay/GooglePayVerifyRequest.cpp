/*
 * Passes its data to GooglePayRequest, which stores and checks it.
 */
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayVerifyRequest.h"

#include <utility>

namespace tazu::core {

GooglePayVerifyRequest::GooglePayVerifyRequest(std::string merchantId, std::string token,
                                               GooglePayEnvironment environment)
    : GooglePayRequest(std::move(merchantId), std::move(token), environment) {}

// This class has no recipient, so nullptr makes the base leave that field out.
std::string GooglePayVerifyRequest::toString() const { return textForm("GooglePayVerifyRequest", nullptr); }

}  // namespace tazu::core

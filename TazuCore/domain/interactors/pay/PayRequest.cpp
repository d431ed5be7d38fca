/*
 * Fixes the method code at construction; customerFields starts out unset.
 */
#include "TazuCore/domain/interactors/pay/PayRequest.h"

#include <utility>

namespace tazu::core {

PayRequest::PayRequest(std::string paymentMethodCode) : paymentMethodCode(std::move(paymentMethodCode)) {}

}  // namespace tazu::core

/*
 * Builds a status request that names a payment method; the base request's own fields stay at their
 * defaults.
 */
#include "TazuCore/data/source/network/entities/status/ApiStatusRequest.h"

#include <utility>

namespace tazu::core {

ApiStatusRequest::ApiStatusRequest(std::optional<std::string> paymentMethodCode,
                                   std::optional<std::int32_t> paymentMethodType)
    : paymentMethodCode(std::move(paymentMethodCode)), paymentMethodType(paymentMethodType) {}

}  // namespace tazu::core

/*
 * Defines the constructor through which the concrete Google Pay requests fill their shared base.
 */
#include "TazuCore/data/source/network/entities/sale/googlePay/ApiGooglePayRequest.h"

namespace tazu::core {

// The first three arguments share one type, so a swapped pair still compiles.
ApiGooglePayRequest::ApiGooglePayRequest(std::optional<std::string> merchantId, std::optional<std::string> token,
                                         std::optional<std::string> environment, std::optional<JsonObjectMap> customer)
    : merchantId(std::move(merchantId)),
      token(std::move(token)),
      environment(std::move(environment)),
      customer(std::move(customer)) {}

}  // namespace tazu::core

/*
 * Defines the constructors for the shipping data, which is built from the address and delivery
 * texts outward: shipping into customer, customer into the wrapper. All of them move their
 * by-value arguments into the members.
 */
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureShippingRequest.h"

#include <utility>

namespace tazu::core {

// Parameters hide the members of the same name, and the initializer list resolves this by
// position: outside the parentheses is the member, inside the parameter. A body added here would
// see the moved-from parameters, not the members.
ApiInit3DSecureShippingRequestShipping::ApiInit3DSecureShippingRequestShipping(
    std::optional<std::string> type, std::optional<std::string> deliveryTime, std::optional<std::string> deliveryEmail,
    std::optional<std::string> addressUsageIndicator, std::optional<std::string> addressUsage,
    std::optional<std::string> city, std::optional<std::string> country, std::optional<std::string> address,
    std::optional<std::string> postal, std::optional<std::string> regionCode, std::optional<std::string> nameIndicator)
    : type(std::move(type)),
      deliveryTime(std::move(deliveryTime)),
      deliveryEmail(std::move(deliveryEmail)),
      addressUsageIndicator(std::move(addressUsageIndicator)),
      addressUsage(std::move(addressUsage)),
      city(std::move(city)),
      country(std::move(country)),
      address(std::move(address)),
      postal(std::move(postal)),
      regionCode(std::move(regionCode)),
      nameIndicator(std::move(nameIndicator)) {}

// Takes over the shipping texts as a whole.
ApiInit3DSecureShippingRequestCustomer::ApiInit3DSecureShippingRequestCustomer(
    std::optional<ApiInit3DSecureShippingRequestShipping> shipping)
    : shipping(std::move(shipping)) {}

ApiInit3DSecureShippingRequest::ApiInit3DSecureShippingRequest(
    std::optional<ApiInit3DSecureShippingRequestCustomer> customer)
    : customer(std::move(customer)) {}

}  // namespace tazu::core

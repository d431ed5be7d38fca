/*
 * Holds the shipping values as optional texts, filled through the constructor and then read
 * through a pointer to const. ThreeDSecureInfo.cpp turns them into signed items and
 * ThreeDSecureShippingInfoSerial gives them JSON keys, both in the order of the members.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// Shipping of the purchase. Immutable; compared by identity and shared as
// std::shared_ptr<const ThreeDSecureShippingInfo>.
struct ThreeDSecureShippingInfo {
    // All eleven parameters have the same type, so two arguments in the wrong order still compile;
    // the order is that of the members below.
    explicit ThreeDSecureShippingInfo(std::optional<std::string> type = std::nullopt,
                                      std::optional<std::string> deliveryTime = std::nullopt,
                                      std::optional<std::string> deliveryEmail = std::nullopt,
                                      std::optional<std::string> addressUsageIndicator = std::nullopt,
                                      std::optional<std::string> addressUsage = std::nullopt,
                                      std::optional<std::string> city = std::nullopt,
                                      std::optional<std::string> country = std::nullopt,
                                      std::optional<std::string> address = std::nullopt,
                                      std::optional<std::string> postal = std::nullopt,
                                      std::optional<std::string> regionCode = std::nullopt,
                                      std::optional<std::string> nameIndicator = std::nullopt);

    // A record with every value absent.
    static std::shared_ptr<const ThreeDSecureShippingInfo> makeDefault();

    std::optional<std::string> type;
    std::optional<std::string> deliveryTime;
    std::optional<std::string> deliveryEmail;
    // Signed as "address_usage_indicator:", a separate item from addressUsage, which has the
    // shorter prefix "address_usage:".
    std::optional<std::string> addressUsageIndicator;
    std::optional<std::string> addressUsage;
    std::optional<std::string> city;
    std::optional<std::string> country;
    std::optional<std::string> address;
    std::optional<std::string> postal;
    // Signed among the shipping items; the customer's billingRegionCode has an item of its own.
    std::optional<std::string> regionCode;
    std::optional<std::string> nameIndicator;
};

}  // namespace tazu::core

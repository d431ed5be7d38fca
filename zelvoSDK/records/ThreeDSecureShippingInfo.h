/*
 * Holds the order's shipping details as optional text, which coreShipping passes to the core
 * record in this same order. An unset field stays distinct from one set to an empty string.
 */
#pragma once

#include <optional>
#include <string>

namespace zelvoSDK {

// Shipping of the order. Every field is optional.
struct ThreeDSecureShippingInfo {
    std::optional<std::string> type{};
    std::optional<std::string> deliveryTime{};
    std::optional<std::string> deliveryEmail{};
    std::optional<std::string> addressUsageIndicator{};
    std::optional<std::string> addressUsage{};
    std::optional<std::string> city{};
    std::optional<std::string> country{};
    std::optional<std::string> address{};
    std::optional<std::string> postal{};
    std::optional<std::string> regionCode{};
    std::optional<std::string> nameIndicator{};
};

}  // namespace zelvoSDK

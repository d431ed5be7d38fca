/*
 * Plain holder of optional account values that keeps what is assigned, with no checks of its own.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelvoSDK {

// History of the customer's account with the merchant, in the provider's codes. Every field is
// optional.
struct ThreeDSecureAccountInfo {
    // The empty braces let a designated initializer name just a few fields; those left out are
    // nullopt, which differs from an empty text.
    std::optional<std::string> additional{};
    std::optional<std::string> ageIndicator{};
    std::optional<std::string> date{};
    std::optional<std::string> changeIndicator{};
    std::optional<std::string> changeDate{};
    std::optional<std::string> passChangeIndicator{};
    std::optional<std::string> passChangeDate{};
    // For the numbers too, absent is distinct from 0, and the signed type admits negatives.
    std::optional<std::int64_t> purchaseNumber{};
    std::optional<std::int64_t> provisionAttempts{};
    std::optional<std::int64_t> activityDay{};
    std::optional<std::int64_t> activityYear{};
    std::optional<std::string> paymentAgeIndicator{};
    std::optional<std::string> paymentAge{};
    std::optional<std::string> suspiciousActivity{};
    std::optional<std::string> authMethod{};
    std::optional<std::string> authTime{};
    std::optional<std::string> authData{};
};

}  // namespace zelvoSDK

/*
 * Declares a record of optional account history values, which a caller fills through one
 * constructor or leaves wholly absent through makeDefault. The fields are not const themselves; it
 * is sharing the record through a pointer to const that keeps holders from changing it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// History of the customer's account with the merchant. Immutable; compared by identity and
// shared as std::shared_ptr<const ThreeDSecureAccountInfo>. Values are the provider's codes,
// stored unchanged.
struct ThreeDSecureAccountInfo {
    // Arguments are matched by position, so setting a late value means passing std::nullopt for
    // the ones before it. A single text argument sets `additional` and leaves the other sixteen
    // absent. `explicit` keeps a lone text from turning into a record unnoticed.
    explicit ThreeDSecureAccountInfo(std::optional<std::string> additional = std::nullopt,
                                     std::optional<std::string> ageIndicator = std::nullopt,
                                     std::optional<std::string> date = std::nullopt,
                                     std::optional<std::string> changeIndicator = std::nullopt,
                                     std::optional<std::string> changeDate = std::nullopt,
                                     std::optional<std::string> passChangeIndicator = std::nullopt,
                                     std::optional<std::string> passChangeDate = std::nullopt,
                                     std::optional<std::int32_t> purchaseNumber = std::nullopt,
                                     std::optional<std::int32_t> provisionAttempts = std::nullopt,
                                     std::optional<std::int32_t> activityDay = std::nullopt,
                                     std::optional<std::int32_t> activityYear = std::nullopt,
                                     std::optional<std::string> paymentAgeIndicator = std::nullopt,
                                     std::optional<std::string> paymentAge = std::nullopt,
                                     std::optional<std::string> suspiciousActivity = std::nullopt,
                                     std::optional<std::string> authMethod = std::nullopt,
                                     std::optional<std::string> authTime = std::nullopt,
                                     std::optional<std::string> authData = std::nullopt);

    // A record with every value absent.
    static std::shared_ptr<const ThreeDSecureAccountInfo> makeDefault();

    // Members are initialised in this declaration order, which the constructor's parameters and
    // initialiser list also follow; keep all three in step when adding a field.
    std::optional<std::string> additional;
    std::optional<std::string> ageIndicator;
    // Dates are held as plain text; nothing here parses them or checks their format.
    std::optional<std::string> date;
    std::optional<std::string> changeIndicator;
    std::optional<std::string> changeDate;
    std::optional<std::string> passChangeIndicator;
    std::optional<std::string> passChangeDate;
    // Absent and zero are different values: std::nullopt means no number was given, 0 is a number.
    std::optional<std::int32_t> purchaseNumber;
    std::optional<std::int32_t> provisionAttempts;
    std::optional<std::int32_t> activityDay;
    std::optional<std::int32_t> activityYear;
    std::optional<std::string> paymentAgeIndicator;
    std::optional<std::string> paymentAge;
    std::optional<std::string> suspiciousActivity;
    std::optional<std::string> authMethod;
    std::optional<std::string> authTime;
    std::optional<std::string> authData;
};

}  // namespace tazu::core

/*
 * Constructs the account history record by moving the texts and copying the numbers, without
 * parsing or checking either. Many neighbouring parameters share a type, so arguments given in the
 * wrong order would compile and land in the wrong fields.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureAccountInfo.h"

#include <utility>

namespace tazu::core {

ThreeDSecureAccountInfo::ThreeDSecureAccountInfo(
    std::optional<std::string> additional, std::optional<std::string> ageIndicator, std::optional<std::string> date,
    std::optional<std::string> changeIndicator, std::optional<std::string> changeDate,
    std::optional<std::string> passChangeIndicator, std::optional<std::string> passChangeDate,
    std::optional<std::int32_t> purchaseNumber, std::optional<std::int32_t> provisionAttempts,
    std::optional<std::int32_t> activityDay, std::optional<std::int32_t> activityYear,
    std::optional<std::string> paymentAgeIndicator, std::optional<std::string> paymentAge,
    std::optional<std::string> suspiciousActivity, std::optional<std::string> authMethod,
    std::optional<std::string> authTime, std::optional<std::string> authData)
    : additional(std::move(additional)),
      ageIndicator(std::move(ageIndicator)),
      date(std::move(date)),
      changeIndicator(std::move(changeIndicator)),
      changeDate(std::move(changeDate)),
      passChangeIndicator(std::move(passChangeIndicator)),
      passChangeDate(std::move(passChangeDate)),
      purchaseNumber(purchaseNumber),
      provisionAttempts(provisionAttempts),
      activityDay(activityDay),
      activityYear(activityYear),
      paymentAgeIndicator(std::move(paymentAgeIndicator)),
      paymentAge(std::move(paymentAge)),
      suspiciousActivity(std::move(suspiciousActivity)),
      authMethod(std::move(authMethod)),
      authTime(std::move(authTime)),
      authData(std::move(authData)) {}

// Works through the constructor's default arguments, so a parameter without a default would break
// it. Each call makes a new object, so two defaults hold the same values but are different by
// identity.
std::shared_ptr<const ThreeDSecureAccountInfo> ThreeDSecureAccountInfo::makeDefault() {
    return std::make_shared<const ThreeDSecureAccountInfo>();
}

}  // namespace tazu::core

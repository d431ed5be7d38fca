/*
 * Defines the constructors that build the customer account data from the inside out: the account
 * history goes into the customer object, and that goes into the outer wrapper. Arguments are taken
 * by value and moved into the members, so a caller that passes temporaries avoids copying the
 * texts. The values are stored as given, with no check or conversion.
 */
#include "TazuCore/data/source/network/entities/init/threeDSecure/ApiInit3DSecureCustomerAccountRequest.h"

#include <utility>

namespace tazu::core {

// In each initializer the name outside the parentheses is the member and the one inside is the
// parameter. The four counts are copied, as moving an optional integer would gain nothing. Keep
// the list in declaration order, because members are initialized in that order whatever the list
// says.
ApiInit3DSecureAccountRequest::ApiInit3DSecureAccountRequest(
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

// Moving the account takes over its texts too, so the parameter must not be read afterwards.
ApiInit3DSecureCustomerAccountRequestCustomer::ApiInit3DSecureCustomerAccountRequestCustomer(
    std::optional<std::string> addressMatch, std::optional<std::string> homePhone, std::optional<std::string> workPhone,
    std::optional<ApiInit3DSecureAccountRequest> account)
    : addressMatch(std::move(addressMatch)),
      homePhone(std::move(homePhone)),
      workPhone(std::move(workPhone)),
      account(std::move(account)) {}

// An empty customer is accepted and leaves a wrapper that exists but holds nothing.
ApiInit3DSecureCustomerAccountRequest::ApiInit3DSecureCustomerAccountRequest(
    std::optional<ApiInit3DSecureCustomerAccountRequestCustomer> customer)
    : customer(std::move(customer)) {}

}  // namespace tazu::core

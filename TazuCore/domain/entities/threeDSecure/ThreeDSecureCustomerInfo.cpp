/*
 * Constructs the customer record from four optional texts and three shared nested records. The
 * nested records are shared, not copied, so the same account, shipping or MPI result object can
 * belong to several customers.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureCustomerInfo.h"

#include <utility>

namespace tazu::core {

ThreeDSecureCustomerInfo::ThreeDSecureCustomerInfo(std::optional<std::string> addressMatch,
                                                   std::optional<std::string> homePhone,
                                                   std::optional<std::string> workPhone,
                                                   std::optional<std::string> billingRegionCode,
                                                   std::shared_ptr<const ThreeDSecureAccountInfo> accountInfo,
                                                   std::shared_ptr<const ThreeDSecureShippingInfo> shippingInfo,
                                                   std::shared_ptr<const ThreeDSecureMpiResultInfo> mpiResultInfo)
    : addressMatch(std::move(addressMatch)),
      homePhone(std::move(homePhone)),
      workPhone(std::move(workPhone)),
      billingRegionCode(std::move(billingRegionCode)),
      accountInfo(std::move(accountInfo)),
      shippingInfo(std::move(shippingInfo)),
      mpiResultInfo(std::move(mpiResultInfo)) {}

// Needs a constructor callable without arguments; each call returns a new, non-null object.
std::shared_ptr<const ThreeDSecureCustomerInfo> ThreeDSecureCustomerInfo::makeDefault() {
    return std::make_shared<const ThreeDSecureCustomerInfo>();
}

}  // namespace tazu::core

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zelvoSDK/records/ThreeDSecureAccountInfo.h"
#include "zelvoSDK/records/ThreeDSecureMpiResultInfo.h"
#include "zelvoSDK/records/ThreeDSecureShippingInfo.h"

namespace zelvoSDK {

// The customer's contact and billing data with their account, shipping and earlier
// authentication. Every field is optional; a child may be shared by parents.
struct ThreeDSecureCustomerInfo {
    std::optional<std::string> addressMatch{};
    std::optional<std::string> homePhone{};
    std::optional<std::string> workPhone{};
    std::optional<std::string> billingRegionCode{};
    std::shared_ptr<ThreeDSecureAccountInfo> accountInfo{};
    std::shared_ptr<ThreeDSecureShippingInfo> shippingInfo{};
    std::shared_ptr<ThreeDSecureMpiResultInfo> mpiResultInfo{};
};

}  // namespace zelvoSDK

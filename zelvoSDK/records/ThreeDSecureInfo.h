#pragma once

#include <memory>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureInfo.h"
#include "zelvoSDK/records/PaymentError.h"
#include "zelvoSDK/records/Result.h"
#include "zelvoSDK/records/ThreeDSecureCustomerInfo.h"
#include "zelvoSDK/records/ThreeDSecurePaymentInfo.h"

namespace zelvoSDK {

// The 3-D Secure 2 risk data a host may attach to a payment (PaymentOptions::setThreeDSecureInfo).
// Every link of the tree is optional.
struct ThreeDSecureInfo {
    std::shared_ptr<ThreeDSecurePaymentInfo> threeDSecurePaymentInfo{};
    std::shared_ptr<ThreeDSecureCustomerInfo> threeDSecureCustomerInfo{};
};

// A new core tree with the same values, built bottom-up; present records stay present even when
// empty. The core holds the numbers in 32 bits: one outside that range refuses the whole tree
// with illegalArguments naming the field's path.
Result<std::shared_ptr<const tazu::core::ThreeDSecureInfo>, PaymentError> makeCoreThreeDSecureInfo(
    const ThreeDSecureInfo& info);

}  // namespace zelvoSDK

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureCustomerInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePaymentInfo.h"

namespace tazu::core {

// The merchant's 3-D Secure data of one payment: a customer part and a purchase-risk part, either
// may be absent (null). Immutable; compared by identity and shared as
// std::shared_ptr<const ThreeDSecureInfo>. Replacing the data means building a new tree.
struct ThreeDSecureInfo {
    explicit ThreeDSecureInfo(std::shared_ptr<const ThreeDSecureCustomerInfo> threeDSecureCustomerInfo = nullptr,
                              std::shared_ptr<const ThreeDSecurePaymentInfo> threeDSecurePaymentInfo = nullptr);

    // A container with both parts absent (not empty parts).
    static std::shared_ptr<const ThreeDSecureInfo> makeDefault();

    // The items of the whole tree that enter the signed parameters, in building order: billing
    // region, purchase risk, customer account, shipping, earlier authentication. The caller sorts.
    std::vector<std::string> getParamsForSignature() const;

    std::shared_ptr<const ThreeDSecureCustomerInfo> threeDSecureCustomerInfo;
    std::shared_ptr<const ThreeDSecurePaymentInfo> threeDSecurePaymentInfo;
};

}  // namespace tazu::core

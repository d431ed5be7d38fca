#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureAccountInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureMpiResultInfo.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecureShippingInfo.h"

namespace tazu::core {

// What the merchant knows about the customer: contacts, billing region, account history,
// shipping and an earlier authentication. Immutable; compared by identity and shared as
// std::shared_ptr<const ThreeDSecureCustomerInfo>. A null child is an absent part.
struct ThreeDSecureCustomerInfo {
    explicit ThreeDSecureCustomerInfo(std::optional<std::string> addressMatch = std::nullopt,
                                      std::optional<std::string> homePhone = std::nullopt,
                                      std::optional<std::string> workPhone = std::nullopt,
                                      std::optional<std::string> billingRegionCode = std::nullopt,
                                      std::shared_ptr<const ThreeDSecureAccountInfo> accountInfo = nullptr,
                                      std::shared_ptr<const ThreeDSecureShippingInfo> shippingInfo = nullptr,
                                      std::shared_ptr<const ThreeDSecureMpiResultInfo> mpiResultInfo = nullptr);

    // A record with every value and every part absent.
    static std::shared_ptr<const ThreeDSecureCustomerInfo> makeDefault();

    std::optional<std::string> addressMatch;
    std::optional<std::string> homePhone;
    std::optional<std::string> workPhone;
    std::optional<std::string> billingRegionCode;
    std::shared_ptr<const ThreeDSecureAccountInfo> accountInfo;
    std::shared_ptr<const ThreeDSecureShippingInfo> shippingInfo;
    std::shared_ptr<const ThreeDSecureMpiResultInfo> mpiResultInfo;
};

}  // namespace tazu::core

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"

namespace tazu::core {

// The domain answer of a payment-creation call. A value record; `acsReturnUrl` takes part by
// identity, since AcsReturnUrl has no value equality of its own.
class SaleResponse {
public:
    SaleResponse(std::optional<std::string> status, std::optional<std::string> requestId,
                 std::optional<std::string> projectId, std::optional<std::string> paymentId,
                 std::shared_ptr<const AcsReturnUrl> acsReturnUrl);

    std::optional<std::string> status;
    std::optional<std::string> requestId;
    std::optional<std::string> projectId;
    std::optional<std::string> paymentId;
    std::shared_ptr<const AcsReturnUrl> acsReturnUrl;

    bool operator==(const SaleResponse&) const = default;
    std::int32_t hashCode() const;
    std::string toString() const;
};

}  // namespace tazu::core

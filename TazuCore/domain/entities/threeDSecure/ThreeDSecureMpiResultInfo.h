#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

// Result of an earlier 3-D Secure authentication. Immutable; compared by identity and shared as
// std::shared_ptr<const ThreeDSecureMpiResultInfo>.
struct ThreeDSecureMpiResultInfo {
    explicit ThreeDSecureMpiResultInfo(std::optional<std::string> acsOperationId = std::nullopt,
                                       std::optional<std::string> authenticationFlow = std::nullopt,
                                       std::optional<std::string> authenticationTimestamp = std::nullopt);

    // A record with every value absent.
    static std::shared_ptr<const ThreeDSecureMpiResultInfo> makeDefault();

    std::optional<std::string> acsOperationId;
    std::optional<std::string> authenticationFlow;
    std::optional<std::string> authenticationTimestamp;
};

}  // namespace tazu::core

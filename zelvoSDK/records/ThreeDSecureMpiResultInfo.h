#pragma once

#include <optional>
#include <string>

namespace zelvoSDK {

// Result of an earlier 3-D Secure authentication of the customer. Every field is optional.
struct ThreeDSecureMpiResultInfo {
    std::optional<std::string> acsOperationId{};
    std::optional<std::string> authenticationFlow{};
    std::optional<std::string> authenticationTimestamp{};
};

}  // namespace zelvoSDK

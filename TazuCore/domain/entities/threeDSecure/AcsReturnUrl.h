#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// The URL at which a 3-D Secure 2 challenge hands the customer back, as a payment-creation
// answer gives it.
class AcsReturnUrl {
public:
    explicit AcsReturnUrl(std::optional<std::string> returnUrl = std::nullopt);

    const std::optional<std::string> returnUrl;
};

}  // namespace tazu::core

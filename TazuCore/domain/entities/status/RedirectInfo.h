#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// Where a payment redirects the customer, for the host only.
class RedirectInfo {
public:
    RedirectInfo(std::optional<std::string> url, std::optional<std::string> method);

    const std::optional<std::string> url;
    const std::optional<std::string> method;
};

}  // namespace tazu::core

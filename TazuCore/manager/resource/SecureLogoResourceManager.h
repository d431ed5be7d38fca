#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tazu::core {

// The image addresses of the security logos that the current session's "/init" answer lists.
class SecureLogoResourceManager {
public:
    virtual ~SecureLogoResourceManager() = default;

    // The logo keys, in the answer's order.
    virtual std::vector<std::string> allKeys() const = 0;
    // The image address under `key` (exact, case-sensitive); absent when there is none.
    virtual std::optional<std::string> getLogoUrl(const std::string& key) const = 0;
};

}  // namespace tazu::core

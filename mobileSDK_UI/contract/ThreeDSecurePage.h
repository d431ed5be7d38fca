#pragma once

#include <optional>
#include <string>

#include "mobileSDK_UI/contract/ThreeDSecurePageType.h"

namespace mobileSDK_UI {

// An HTML page of a 3-D Secure check, shown with its base URL until the return URL loads.
class ThreeDSecurePage {
public:
    virtual ~ThreeDSecurePage() = default;

    virtual std::optional<std::string> content() const = 0;
    // Base URL of `content`.
    virtual std::optional<std::string> loadUrl() const = 0;
    // The URL that ends the check.
    virtual std::optional<std::string> returnUrl() const = 0;
    virtual std::optional<ThreeDSecurePageType> type() const = 0;
};

}  // namespace mobileSDK_UI

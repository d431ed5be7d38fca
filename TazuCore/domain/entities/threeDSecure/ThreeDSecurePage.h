#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePageType.h"

namespace tazu::core {

// An issuer's page to show in a web view: `content` loaded with `loadUrl` as its base URL.
// Loading `returnUrl` ends the customer's step.
class ThreeDSecurePage {
public:
    explicit ThreeDSecurePage(std::optional<std::string> content = std::nullopt,
                              std::optional<std::string> loadUrl = std::nullopt,
                              std::optional<std::string> returnUrl = std::nullopt,
                              ThreeDSecurePageType type = ThreeDSecurePageType::ThreeDs1);

    const std::optional<std::string> content;
    const std::optional<std::string> loadUrl;
    const std::optional<std::string> returnUrl;
    const ThreeDSecurePageType type;

    // Whether a URL the web view finished loading ends the customer's step on this page: it
    // and the return URL, each cut before its first "?", are equal character for character.
    // A page without a return URL is never completed, nor is a frictionless page, which runs
    // without the customer.
    bool isCompletedBy(std::string_view loadedUrl) const;
};

}  // namespace tazu::core

#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "TazuCore/domain/entities/threeDSecure/Acs.h"

namespace tazu::core {

// A loaded ACS page with its data; no step of the payment flow makes or reads one.
class AcsPage {
public:
    // The return URL defaults to the `termUrl` of `acs` (absent without `acs`).
    explicit AcsPage(std::optional<std::string> content = std::nullopt, std::exception_ptr error = nullptr,
                     std::optional<std::string> errorMessage = std::nullopt, std::shared_ptr<const Acs> acs = nullptr);
    // Every field as given.
    AcsPage(std::optional<std::string> content, std::exception_ptr error, std::optional<std::string> errorMessage,
            std::shared_ptr<const Acs> acs, std::optional<std::string> returnUrl);

    const std::optional<std::string> content;
    const std::exception_ptr error;
    const std::optional<std::string> errorMessage;
    const std::shared_ptr<const Acs> acs;
    const std::optional<std::string> returnUrl;
};

}  // namespace tazu::core

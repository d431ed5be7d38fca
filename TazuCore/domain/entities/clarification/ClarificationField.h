#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TazuCore/validators/Validator.h"

namespace tazu::core {

// A field that the provider asks the customer to fill in before a payment can go on.
class ClarificationField {
public:
    explicit ClarificationField(std::string name, std::optional<std::string> validatorName = std::nullopt,
                                std::shared_ptr<const Validator> validator = nullptr,
                                std::optional<std::string> defaultLabel = std::nullopt,
                                std::optional<std::string> defaultHint = std::nullopt,
                                std::optional<std::string> defaultPlaceholder = std::nullopt,
                                std::optional<std::string> defaultErrorMessage = std::nullopt);

    // A field with this name and nothing else; no validator is attached.
    static std::shared_ptr<const ClarificationField> fromName(std::string name);

    const std::string name;
    const std::optional<std::string> validatorName;
    // Never part of the serial form.
    const std::shared_ptr<const Validator> validator;
    const std::optional<std::string> defaultLabel;
    const std::optional<std::string> defaultHint;
    const std::optional<std::string> defaultPlaceholder;
    const std::optional<std::string> defaultErrorMessage;
};

}  // namespace tazu::core

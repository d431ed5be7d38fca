#pragma once

#include <optional>
#include <string>

#include "mobileSDK_UI/contract/CustomerField.h"

namespace mobileSDK_UI {

// A field the provider asks to be clarified after the payment was created.
class ClarificationField {
public:
    virtual ~ClarificationField() = default;

    virtual std::string name() const = 0;
    virtual std::optional<ValidationMethod> validationMethod() const = 0;
    virtual std::optional<std::string> defaultPlaceholder() const = 0;
    virtual std::optional<std::string> defaultHint() const = 0;
    virtual std::optional<std::string> defaultLabel() const = 0;
    virtual std::optional<std::string> defaultErrorMessage() const = 0;
};

}  // namespace mobileSDK_UI

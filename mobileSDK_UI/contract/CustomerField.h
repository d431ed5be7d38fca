#pragma once

#include <functional>
#include <optional>
#include <string>

#include "mobileSDK_UI/fields/FieldServerType.h"

namespace mobileSDK_UI {

// The check of one field value: true when the text passes the field's rule.
using ValidationMethod = std::function<bool(const std::string&)>;

// One field the provider asks the customer to fill.
class CustomerField {
public:
    virtual ~CustomerField() = default;

    // The field's server name; the name of its FieldValue.
    virtual std::string name() const = 0;
    virtual bool isRequired() const = 0;
    // Sent but not shown, and not counted.
    virtual bool isHidden() const = 0;
    // Also asked when the action is Tokenize.
    virtual bool isTokenize() const = 0;
    virtual std::optional<std::string> hint() const = 0;
    virtual std::string label() const = 0;
    virtual std::optional<std::string> placeholder() const = 0;
    // Nothing when the field has no rule.
    virtual std::optional<ValidationMethod> validationMethod() const = 0;
    virtual FieldServerType fieldServerType() const = 0;
    virtual std::optional<std::string> errorMessage() const = 0;
    // Translation key shown when there is no error message.
    virtual std::string errorMessageKey() const = 0;
};

}  // namespace mobileSDK_UI

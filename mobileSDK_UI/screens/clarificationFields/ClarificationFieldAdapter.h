#pragma once

#include <memory>

#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CustomerField.h"

namespace mobileSDK_UI {

// A clarification field as the customer-field inputs take it: a required plain text field with
// the field's own texts and check, its message falling back to the general invalid-value text.
class ClarificationFieldAdapter final : public CustomerField {
public:
    explicit ClarificationFieldAdapter(std::shared_ptr<const ClarificationField> clarificationField)
        : clarificationField_(std::move(clarificationField)) {}

    std::string name() const override { return clarificationField_->name(); }
    bool isRequired() const override { return true; }
    bool isHidden() const override { return false; }
    bool isTokenize() const override { return false; }
    std::optional<std::string> hint() const override { return clarificationField_->defaultHint(); }
    std::string label() const override { return clarificationField_->defaultLabel().value_or(""); }
    std::optional<std::string> placeholder() const override { return clarificationField_->defaultPlaceholder(); }
    std::optional<ValidationMethod> validationMethod() const override { return clarificationField_->validationMethod(); }
    FieldServerType fieldServerType() const override { return FieldServerType::Text; }
    std::optional<std::string> errorMessage() const override { return clarificationField_->defaultErrorMessage(); }
    std::string errorMessageKey() const override { return "message_general_invalid"; }

private:
    std::shared_ptr<const ClarificationField> clarificationField_;
};

}  // namespace mobileSDK_UI

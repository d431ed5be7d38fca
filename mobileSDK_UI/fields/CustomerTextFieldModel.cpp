/*
 * Checks a customer's text against its field's rule and keeps the result for the input to show.
 * Appearing, typing, committing and the validation trigger all end in validate, which sets hint_,
 * isValid_ and isFieldValid_ and then calls the owner back. The two free functions reach a verdict
 * on a text without needing an input on screen.
 */
#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"

#include <utility>

#include "Platform/NotificationCenter.h"
#include "mobileSDK_UI/fields/FieldCheck.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

std::optional<std::string> customerFieldError(const CustomerField& field, const std::string& value) {
    const auto rule = field.validationMethod();
    // A rule that is present but empty counts as no rule and is not called.
    if (!rule || !*rule || (*rule)(value)) return std::nullopt;
    if (auto message = field.errorMessage()) return message;
    return getString(sdkBundle(), field.errorMessageKey());
}

bool isCustomerValueValid(const CustomerField& field, const QString& value) {
    const std::string trimmed = value.trimmed().toStdString();
    if (trimmed.empty()) return !field.isRequired();
    return !customerFieldError(field, trimmed);
}

// editPolicy_ reads the member settings_, not the parameter already moved from, so settings_ has
// to stay declared before it.
CustomerTextFieldModel::CustomerTextFieldModel(QString value, std::shared_ptr<const CustomerField> customerField,
                                               CustomerInputSettings settings, OnValueChanged onValueChanged)
    : customerField_(std::move(customerField)),
      settings_(std::move(settings)),
      editPolicy_(settings_.transformation, settings_.isAllowedCharacter, settings_.maxLength),
      onValueChanged_(std::move(onValueChanged)),
      value_(std::move(value)) {}

std::string CustomerTextFieldModel::placeholder() const {
    // An empty text says nothing to the customer, so it gives way to the next one.
    for (auto text : {customerField_->placeholder(), customerField_->hint()}) {
        if (text && !text->empty()) return std::move(*text);
    }
    return customerField_->label();
}

void CustomerTextFieldModel::appear() {
    validate(value_, true);
    validationSubscription_ = platform::NotificationCenter::defaultCenter().addObserver(
        kValidationTriggerNotification, [this](const platform::NotificationCenter::Notification&) { validate(value_, false); });
}

void CustomerTextFieldModel::disappear() { validationSubscription_.cancel(); }

void CustomerTextFieldModel::setValue(const QString& value) {
    value_ = value;
    validate(value_, false);
}

void CustomerTextFieldModel::commit() { validate(value_, false); }

void CustomerTextFieldModel::validate(const QString& text, bool initialCheck) {
    const std::string trimmed = text.trimmed().toStdString();
    if (!trimmed.empty()) {
        if (auto error = customerFieldError(*customerField_, trimmed)) {
            hint_ = std::move(*error);
            isValid_ = false;
            isFieldValid_ = false;
        } else {
            // hint_ keeps its last text here, so readers must look at isFieldValid_ before showing
            // it.
            isValid_ = true;
            isFieldValid_ = true;
        }
    } else {
        hint_ = localizedText(L::MessageRequiredField);
        isValid_ = !customerField_->isRequired();
        // On the first check an empty required field gets isValid_ false but isFieldValid_ true:
        // the owner knows it is incomplete while no error shows yet. An empty optional field gets
        // true for both.
        isFieldValid_ = initialCheck || !customerField_->isRequired();
    }
    // Comes last because the callback may read the verdict back from this object, as FieldInput's
    // does.
    if (onValueChanged_) onValueChanged_(customerField_, trimmed, isValid_);
}

}  // namespace mobileSDK_UI

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/streams/Cancellable.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/fields/CustomerInputKind.h"
#include "mobileSDK_UI/fields/TextEditPolicy.h"

namespace mobileSDK_UI {

// Posted (no object, no user info, main thread) by a form that wants every customer-field input
// on screen to show its errors.
inline constexpr const char* kValidationTriggerNotification = "ValidationTriggerNotification";

// The error text of a non-empty value: nothing when the field has no rule or the rule passes;
// else the field's message, or the text of its message key.
std::optional<std::string> customerFieldError(const CustomerField& field, const std::string& value);
// Whether a value as typed passes the field's check: an empty one (after trimming) only when the
// field is optional.
bool isCustomerValueValid(const CustomerField& field, const QString& value);

// The logic of one customer-field input: keeps the text as typed, checks it trimmed against the
// field's own rule, and reports (field, trimmed value, validity) after every check.
class CustomerTextFieldModel {
public:
    using OnValueChanged =
        std::function<void(const std::shared_ptr<const CustomerField>& field, const std::string& value, bool isValid)>;

    CustomerTextFieldModel(QString value, std::shared_ptr<const CustomerField> customerField,
                           CustomerInputSettings settings, OnValueChanged onValueChanged);
    // The trigger's observer points at this object.
    CustomerTextFieldModel(const CustomerTextFieldModel&) = delete;
    CustomerTextFieldModel& operator=(const CustomerTextFieldModel&) = delete;

    const QString& value() const { return value_; }
    const std::string& hint() const { return hint_; }
    bool isFieldValid() const { return isFieldValid_; }
    bool isValid() const { return isValid_; }
    const CustomerField& customerField() const { return *customerField_; }
    const CustomerInputSettings& settings() const { return settings_; }
    const TextEditPolicy& editPolicy() const { return editPolicy_; }
    // What the input says it wants: the field's placeholder, else its hint, else its label.
    std::string placeholder() const;

    // Comes on screen: the first check, and listening for the validation trigger until it leaves.
    void appear();
    void disappear();
    // Each write of the text by the input: store, then one check.
    void setValue(const QString& value);
    void commit();
    void validate(const QString& text, bool initialCheck);

private:
    std::shared_ptr<const CustomerField> customerField_;
    CustomerInputSettings settings_;
    TextEditPolicy editPolicy_;
    OnValueChanged onValueChanged_;
    QString value_;
    std::string hint_;
    bool isFieldValid_ = true;
    bool isValid_ = false;
    platform::Cancellable validationSubscription_;
};

}  // namespace mobileSDK_UI

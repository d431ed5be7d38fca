/*
 * Collects the reports of separate inputs into one list of values with one overall verdict.
 * initialText supplies the starting texts and areInitialValuesValid judges them beforehand. After
 * that changedFields_ grows as fieldValueChanged is called, and the owner gets the whole list each
 * time, not just the change.
 */
#include "mobileSDK_UI/fields/EmbeddedCustomerFieldsModel.h"

#include <algorithm>
#include <utility>

#include "mobileSDK_UI/fields/CustomerTextFieldModel.h"

namespace mobileSDK_UI {

EmbeddedCustomerFieldsModel::EmbeddedCustomerFieldsModel(
    std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields,
    std::vector<std::shared_ptr<const AdditionalField>> additionalFields, std::vector<FieldValue> customerFieldValues,
    OnCustomerFieldsChanged onCustomerFieldsChanged)
    : visibleCustomerFields_(std::move(visibleCustomerFields)),
      additionalFields_(std::move(additionalFields)),
      customerFieldValues_(std::move(customerFieldValues)),
      onCustomerFieldsChanged_(std::move(onCustomerFieldsChanged)) {}

std::string EmbeddedCustomerFieldsModel::initialText(const CustomerField& field) const {
    const std::string name = field.name();
    const auto typed = std::find_if(customerFieldValues_.begin(), customerFieldValues_.end(),
                                    [&](const FieldValue& value) { return value.name == name; });
    if (typed != customerFieldValues_.end()) return typed->value;
    for (const auto& additional : additionalFields_) {
        // Null entries are skipped, and the first match wins when a name occurs twice.
        if (additional && additional->name() == name) return additional->value();
    }
    return {};
}

bool EmbeddedCustomerFieldsModel::areInitialValuesValid() const {
    // With no visible fields this is true.
    return std::all_of(visibleCustomerFields_.begin(), visibleCustomerFields_.end(), [&](const auto& field) {
        return isCustomerValueValid(*field, QString::fromStdString(initialText(*field)));
    });
}

void EmbeddedCustomerFieldsModel::fieldValueChanged(const std::shared_ptr<const CustomerField>& field,
                                                    const std::string& value, bool isValid) {
    const std::string name = field->name();
    Entry entry{{name, value}, isValid};
    const auto known = std::find_if(changedFields_.begin(), changedFields_.end(),
                                    [&](const Entry& e) { return e.fieldValue.name == name; });
    // Replacing in place keeps one value per name; appending would send the owner the outdated
    // text as well.
    if (known != changedFields_.end()) {
        *known = std::move(entry);
    } else {
        changedFields_.push_back(std::move(entry));
    }
    std::vector<FieldValue> values;
    values.reserve(changedFields_.size());
    // Covers just the fields that have reported. If "email" reports valid and then "zip" reports
    // invalid, the owner gets two values and false; once "zip" reports valid it gets the same two
    // names and true.
    bool allValid = true;
    for (const auto& e : changedFields_) {
        values.push_back(e.fieldValue);
        allValid = allValid && e.isValid;
    }
    if (onCustomerFieldsChanged_) onCustomerFieldsChanged_(values, allValid);
}

}  // namespace mobileSDK_UI

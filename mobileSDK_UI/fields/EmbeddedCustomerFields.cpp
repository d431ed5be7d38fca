/*
 * Builds one FieldInput per visible customer field and joins them all to a single model. The model
 * supplies each input's first text, and each check an input makes goes back to it through the
 * callback, which lets it report the fields as a group.
 */
#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"

#include <utility>

namespace mobileSDK_UI {

EmbeddedCustomerFields::EmbeddedCustomerFields(std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields,
                                               std::vector<std::shared_ptr<const AdditionalField>> additionalFields,
                                               std::vector<FieldValue> customerFieldValues,
                                               EmbeddedCustomerFieldsModel::OnCustomerFieldsChanged onCustomerFieldsChanged,
                                               QObject* parent)
    : QObject(parent),
      model_(std::move(visibleCustomerFields), std::move(additionalFields), std::move(customerFieldValues),
             std::move(onCustomerFieldsChanged)) {
    for (const auto& field : model_.visibleCustomerFields()) {
        auto* input = new FieldInput(this);
        input->setObjectName(QString::fromStdString(field->name()));
        // Stores the text without checking it, so the model first hears of this field at the
        // input's first check, such as the one in appear.
        input->setCustomerField(field, QString::fromStdString(model_.initialText(*field)),
                                [this](const std::shared_ptr<const CustomerField>& reported, const std::string& value,
                                       bool isValid) { model_.fieldValueChanged(reported, value, isValid); });
        inputs_.push_back(input);
    }
}

QList<QObject*> EmbeddedCustomerFields::inputs() const { return {inputs_.begin(), inputs_.end()}; }

}  // namespace mobileSDK_UI

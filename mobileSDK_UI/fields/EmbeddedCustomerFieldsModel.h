#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/AdditionalField.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/FieldValue.h"

namespace mobileSDK_UI {

// The logic of a stack of customer-field inputs inside a form: pre-fills each input and, after
// every check of any input, tells the owner every value reported so far and whether all are valid.
class EmbeddedCustomerFieldsModel {
public:
    using OnCustomerFieldsChanged = std::function<void(const std::vector<FieldValue>& values, bool allValid)>;

    EmbeddedCustomerFieldsModel(std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields,
                                std::vector<std::shared_ptr<const AdditionalField>> additionalFields,
                                std::vector<FieldValue> customerFieldValues, OnCustomerFieldsChanged onCustomerFieldsChanged);

    const std::vector<std::shared_ptr<const CustomerField>>& visibleCustomerFields() const { return visibleCustomerFields_; }
    // A value typed earlier (even an empty one), else the merchant's value, else "". Names match
    // exactly.
    std::string initialText(const CustomerField& field) const;
    // Whether every field's first text passes its check, before any input has reported.
    bool areInitialValuesValid() const;
    // The value callback of every input.
    void fieldValueChanged(const std::shared_ptr<const CustomerField>& field, const std::string& value, bool isValid);

private:
    struct Entry {
        FieldValue fieldValue;
        bool isValid = false;
    };

    std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields_;
    std::vector<std::shared_ptr<const AdditionalField>> additionalFields_;
    std::vector<FieldValue> customerFieldValues_;
    OnCustomerFieldsChanged onCustomerFieldsChanged_;
    // One entry per field name, in the order the names first reported; receivers match by name.
    std::vector<Entry> changedFields_;
};

}  // namespace mobileSDK_UI

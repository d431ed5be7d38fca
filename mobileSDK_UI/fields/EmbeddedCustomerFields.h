#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "mobileSDK_UI/fields/EmbeddedCustomerFieldsModel.h"
#include "mobileSDK_UI/fields/FieldInput.h"

namespace mobileSDK_UI {

// The customer-field inputs of a form, one per visible field in order, each pre-filled and of
// its field's kind; every check of any of them reaches the owner with all values so far.
class EmbeddedCustomerFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form that owns the fields.")

    Q_PROPERTY(QList<QObject*> inputs READ inputs CONSTANT)

public:
    EmbeddedCustomerFields(std::vector<std::shared_ptr<const CustomerField>> visibleCustomerFields,
                           std::vector<std::shared_ptr<const AdditionalField>> additionalFields,
                           std::vector<FieldValue> customerFieldValues,
                           EmbeddedCustomerFieldsModel::OnCustomerFieldsChanged onCustomerFieldsChanged,
                           QObject* parent = nullptr);

    QList<QObject*> inputs() const;
    bool areInitialValuesValid() const { return model_.areInitialValuesValid(); }

private:
    EmbeddedCustomerFieldsModel model_;
    std::vector<FieldInput*> inputs_;
};

}  // namespace mobileSDK_UI

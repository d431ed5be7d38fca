#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"
#include "mobileSDK_UI/screens/common/FieldsScreenModel.h"

namespace mobileSDK_UI {

// The values typed on the customer-fields screen for the open row of the payment-methods list;
// empty without an open row or values for it.
std::vector<FieldValue> savedCustomerFieldValues(const RootState& state);

// The customer-fields screen's view model: the card, the inputs of the visible fields, and the
// pay button, enabled once every shown field is valid. Every change of the inputs is stored in
// the root state under the open row, and the button sends what is stored there. Without an open
// row the flow keeps nothing, so the screen keeps the typed values itself and sends those.
class CustomerFieldsScreenViewModel
    : public FieldsScreenModel<CustomerFieldsScreenIntent, PayButtonStyle::Kind::Tokenize> {
    Q_OBJECT
    QML_ELEMENT

    // See ScreenOverview.h.
    Q_PROPERTY(QVariantMap overview READ overview NOTIFY overviewChanged)
    Q_PROPERTY(bool showsDisclaimer READ showsDisclaimer NOTIFY stateChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY stateChanged)
    Q_PROPERTY(QString buttonAmount READ buttonAmount NOTIFY stateChanged)
    // Null without a recurring note.
    Q_PROPERTY(QVariant recurringDisclaimer READ recurringDisclaimer NOTIFY stateChanged)
    // The inputs, made once the parent is known, pre-filled with the values stored then.
    Q_PROPERTY(mobileSDK_UI::EmbeddedCustomerFields* fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

public:
    explicit CustomerFieldsScreenViewModel(QObject* parent = nullptr);

    bool showsDisclaimer() const;
    EmbeddedCustomerFields* fields() const { return fields_; }
    bool isValid() const { return isValid_; }

    // The inputs reported their values and whether all are valid.
    void onFieldsReported(const std::vector<FieldValue>& values, bool allValid);
    // Sends the stored values; nothing while a shown field is invalid.
    Q_INVOKABLE void pay();
    Q_INVOKABLE void back() { dispatch({CustomerFieldsScreenIntent::Back{}}); }
    Q_INVOKABLE void close() { dispatch({CustomerFieldsScreenIntent::Close{}}); }

Q_SIGNALS:
    void overviewChanged();
    void fieldsChanged();
    void isValidChanged();

protected:
    std::optional<RootIntent> mapIntent(const CustomerFieldsScreenIntent& intent) const override {
        return RootIntent{RootIntent::CustomerFieldsScreenIntent{intent}};
    }

private:
    void makeFields();

    EmbeddedCustomerFields* fields_ = nullptr;
    bool isValid_ = false;
    // What was typed while no row was open.
    std::vector<FieldValue> unsavedValues_;
};

}  // namespace mobileSDK_UI

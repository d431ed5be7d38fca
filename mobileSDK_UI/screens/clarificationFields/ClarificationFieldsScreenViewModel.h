#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"
#include "mobileSDK_UI/screens/common/FieldsScreenModel.h"

namespace mobileSDK_UI {

// The clarification screen's view model: the card, one required text input per field the
// provider asks about, and the button that sends the values last reported, once all are valid.
// The values stay here until they are sent. An empty list has nothing to ask, so the screen
// sends the empty answer as soon as it appears rather than waiting for a report that never comes.
class ClarificationFieldsScreenViewModel
    : public FieldsScreenModel<ClarificationFieldsScreenIntent, PayButtonStyle::Kind::Proceed> {
    Q_OBJECT
    QML_ELEMENT

    // See ScreenOverview.h.
    Q_PROPERTY(QVariantMap overview READ overview NOTIFY overviewChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY stateChanged)
    Q_PROPERTY(QString buttonAmount READ buttonAmount NOTIFY stateChanged)
    // Null without a recurring note.
    Q_PROPERTY(QVariant recurringDisclaimer READ recurringDisclaimer NOTIFY stateChanged)
    // The inputs, made once the parent is known; none are pre-filled.
    Q_PROPERTY(mobileSDK_UI::EmbeddedCustomerFields* fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

public:
    explicit ClarificationFieldsScreenViewModel(QObject* parent = nullptr);

    EmbeddedCustomerFields* fields() const { return fields_; }
    bool isValid() const { return isValid_; }
    const std::vector<FieldValue>& values() const { return values_; }

    void onFieldsReported(const std::vector<FieldValue>& values, bool allValid);
    // The screen is shown.
    Q_INVOKABLE void appeared();
    // Sends the values last reported; nothing while a field is invalid.
    Q_INVOKABLE void pay();
    Q_INVOKABLE void close() { dispatch({ClarificationFieldsScreenIntent::Close{}}); }

Q_SIGNALS:
    void overviewChanged();
    void fieldsChanged();
    void isValidChanged();

protected:
    std::optional<RootIntent> mapIntent(const ClarificationFieldsScreenIntent& intent) const override {
        return RootIntent{RootIntent::ClarificationFieldsScreenIntent{intent}};
    }

private:
    void makeFields();

    EmbeddedCustomerFields* fields_ = nullptr;
    bool isValid_ = false;
    std::vector<FieldValue> values_;
    bool emptyAnswerSent_ = false;
};

}  // namespace mobileSDK_UI

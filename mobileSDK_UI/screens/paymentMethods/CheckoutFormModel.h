#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/contract/CardExpiryFabric.h"
#include "mobileSDK_UI/fields/EmbeddedCustomerFields.h"
#include "mobileSDK_UI/fields/FieldInput.h"
#include "mobileSDK_UI/screens/paymentMethods/CheckoutLogic.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenViewModel.h"
#include "mobileSDK_UI/services/Injected.h"

namespace mobileSDK_UI {

// The model of the checkout form inside one open row: its inputs, what they last reported, and
// the intent its button sends. It keeps no typed values: every edit is stored in the root state
// under the row, and the inputs start from what is stored there. What the inputs reported
// lives as long as the form is shown and starts over when the row is opened again.
class CheckoutFormModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Both set once, when the form is made; the form is built as soon as it has both.
    Q_PROPERTY(mobileSDK_UI::PaymentMethodsScreenViewModel* screen READ screen WRITE setScreen NOTIFY formChanged)
    Q_PROPERTY(QString rowId READ rowId WRITE setRowId NOTIFY formChanged)
    // "newCard", "tokenize", "savedCard", "applePay", "aps", or "none" before the form is made.
    Q_PROPERTY(QString kind READ kind NOTIFY formChanged)
    // The card inputs the form has; null for the others.
    Q_PROPERTY(mobileSDK_UI::FieldInput* cardNumber READ cardNumber NOTIFY formChanged)
    Q_PROPERTY(mobileSDK_UI::FieldInput* cardHolder READ cardHolder NOTIFY formChanged)
    Q_PROPERTY(mobileSDK_UI::FieldInput* expiry READ expiry NOTIFY formChanged)
    Q_PROPERTY(mobileSDK_UI::FieldInput* cvv READ cvv NOTIFY formChanged)
    // The inline customer fields; null when none are shown here.
    Q_PROPERTY(mobileSDK_UI::EmbeddedCustomerFields* customerFields READ customerFields NOTIFY formChanged)
    Q_PROPERTY(bool payEnabled READ payEnabled NOTIFY changed)
    Q_PROPERTY(QString payTitle READ payTitle NOTIFY changed)
    Q_PROPERTY(QString payAmount READ payAmount NOTIFY changed)
    Q_PROPERTY(bool showsSaveCardOption READ showsSaveCardOption NOTIFY changed)
    Q_PROPERTY(bool saveCardChecked READ saveCardChecked WRITE setSaveCardChecked NOTIFY changed)
    Q_PROPERTY(QString saveCardTitle READ saveCardTitle NOTIFY changed)
    // The card-on-file agreement as styled text; empty when the provider sent none.
    Q_PROPERTY(QString agreementText READ agreementText NOTIFY changed)
    // Empty when no disclaimer applies.
    Q_PROPERTY(QString recurringDisclaimer READ recurringDisclaimer NOTIFY changed)
    Q_PROPERTY(QString apsDisclaimer READ apsDisclaimer NOTIFY changed)
    Q_PROPERTY(bool showsDeleteLink READ showsDeleteLink NOTIFY changed)
    Q_PROPERTY(bool deleteAlertShown READ deleteAlertShown NOTIFY changed)
    Q_PROPERTY(QString deleteLinkText READ deleteLinkText NOTIFY changed)
    Q_PROPERTY(QString deleteAlertTitle READ deleteAlertTitle NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)

public:
    explicit CheckoutFormModel(QObject* parent = nullptr);
    ~CheckoutFormModel() override;

    PaymentMethodsScreenViewModel* screen() const { return screen_; }
    void setScreen(PaymentMethodsScreenViewModel* screen);
    QString rowId() const { return rowId_; }
    void setRowId(const QString& rowId);

    QString kind() const;
    FieldInput* cardNumber() const { return cardNumber_; }
    FieldInput* cardHolder() const { return cardHolder_; }
    FieldInput* expiry() const { return expiry_; }
    FieldInput* cvv() const { return cvv_; }
    EmbeddedCustomerFields* customerFields() const { return customerFields_; }
    bool payEnabled() const;
    QString payTitle() const;
    QString payAmount() const;
    bool showsSaveCardOption() const;
    bool saveCardChecked() const;
    void setSaveCardChecked(bool checked);
    QString saveCardTitle() const;
    QString agreementText() const;
    QString recurringDisclaimer() const;
    QString apsDisclaimer() const;
    bool showsDeleteLink() const;
    bool deleteAlertShown() const { return deleteAlertShown_; }
    QString deleteLinkText() const;
    QString deleteAlertTitle() const;
    QString cancelText() const;

    // The form's button: sends the form's pay intent while the button is enabled. The wallet
    // form instead asks every customer field to show its error while one is invalid.
    Q_INVOKABLE void pay();
    // The delete link opens the confirmation; its destructive button sends the removal.
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();

    // What the row holds, or empty values for a fresh row.
    FormData formValues() const;
    // Replaces the expiry parser the form was made with.
    void setExpiryFabric(std::shared_ptr<CardExpiryFabric> fabric) { expiryFabric_.setWrappedValue(std::move(fabric)); }

Q_SIGNALS:
    void formChanged();
    void changed();

private:
    void build();
    FieldInput* makeInput(FieldInput::Kind kind, const QString& text);
    void storeWith(void (*apply)(FormData&, const QString&), const QString& text);
    void store(FormData data);
    void send(PaymentMethodsIntent::Case intent);
    void updateCvvType();
    void customerFieldsChanged(const std::vector<FieldValue>& values, bool allValid);
    CheckoutValidity validity() const;
    std::size_t fieldCount() const;
    ActionType action() const;
    std::shared_ptr<const PaymentOptions> options() const;

    QPointer<PaymentMethodsScreenViewModel> screen_;
    QString rowId_;
    std::optional<PaymentMethodsListEntity> entity_;
    RowContent form_ = RowContent::None;
    // The card method of the row; for a saved card the first card method.
    std::shared_ptr<const PaymentMethod> method_;
    std::shared_ptr<const SavedAccount> savedCard_;
    std::vector<std::shared_ptr<const CustomerField>> fields_;
    Injected<CardExpiryFabric> expiryFabric_;
    QPointer<FieldInput> cardNumber_;
    QPointer<FieldInput> cardHolder_;
    QPointer<FieldInput> expiry_;
    QPointer<FieldInput> cvv_;
    QPointer<EmbeddedCustomerFields> customerFields_;
    bool isCustomerFieldsValid_ = false;
    bool deleteAlertShown_ = false;
};

}  // namespace mobileSDK_UI

#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenState.h"

namespace mobileSDK_UI {

// The payment-methods screen's view model: the amount card, the wallet button and the rows,
// all derived from the root state at each read; every action goes to the root as an intent.
class PaymentMethodsScreenViewModel : public ChildViewModel<PaymentMethodsScreenState, PaymentMethodsIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // "payment" (Sale, Auth), "verify", or "none" (Tokenize).
    Q_PROPERTY(QString amountCard READ amountCard NOTIFY stateChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY stateChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY stateChanged)
    Q_PROPERTY(bool isVatIncluded READ isVatIncluded NOTIFY stateChanged)
    Q_PROPERTY(QVariantList recurringRows READ recurringRows NOTIFY stateChanged)
    // The rows of the payment details block: [{label, description, canCopy}].
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY stateChanged)
    Q_PROPERTY(QString paymentID READ paymentID NOTIFY stateChanged)
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY stateChanged)
    Q_PROPERTY(QSizeF logoSize READ logoSize NOTIFY stateChanged)
    Q_PROPERTY(QString logoLabel READ logoLabel NOTIFY stateChanged)
    Q_PROPERTY(bool showsApplePayButton READ showsApplePayButton NOTIFY stateChanged)
    // The rows' ids in display order; changes only when rows come or go, so the views of the
    // others stay as they are.
    Q_PROPERTY(QStringList rowIds READ rowIds NOTIFY rowIdsChanged)
    // Per row id: {title, isShown, isSavedAccount, isExpanded, isCollapsible, hasHeader, content,
    // image, imageIsTemplate, iconUrl}.
    Q_PROPERTY(QVariantMap rows READ rows NOTIFY stateChanged)

public:
    explicit PaymentMethodsScreenViewModel(QObject* parent = nullptr);

    QString title() const;
    QString amountCard() const;
    QString priceText() const;
    QString currency() const;
    bool isVatIncluded() const;
    QVariantList recurringRows() const;
    QVariantList detailRows() const;
    QString paymentID() const;
    QUrl logoSource() const;
    QSizeF logoSize() const;
    QString logoLabel() const;
    bool showsApplePayButton() const;
    QStringList rowIds() const { return rowIds_; }
    QVariantMap rows() const;

    // The row with that id, when it is listed.
    std::optional<PaymentMethodsListEntity> entity(const QString& rowId) const;

    // A row header tap.
    Q_INVOKABLE void select(const QString& rowId);
    Q_INVOKABLE void close();
    // The stand-alone wallet button: opens the wallet row first unless it is open already.
    Q_INVOKABLE void applePayTapped();
    // Each time the screen is shown.
    Q_INVOKABLE void appeared(QObject* screen);

Q_SIGNALS:
    void rowIdsChanged();

protected:
    PaymentMethodsScreenState mapState(const RootState& state) const override;
    std::optional<RootIntent> mapIntent(const PaymentMethodsIntent& intent) const override;

private:
    void updateRowIds();

    QStringList rowIds_;
};

}  // namespace mobileSDK_UI

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/root/ChildViewModel.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRowsModel.h"
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenState.h"

namespace mobileSDK_UI {

// The payment-methods screen's view model: the amount card, the wallet button and the rows, all
// derived from the root state; every action goes to the root as an intent. The card's values are
// built again only for another payment or another VAT note, and the rows only when what they
// show changed: typing into an open row rebuilds neither.
class PaymentMethodsScreenViewModel : public ChildViewModel<PaymentMethodsScreenState, PaymentMethodsIntent> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // "payment" (Sale, Auth), "verify", or "none" (Tokenize).
    Q_PROPERTY(QString amountCard READ amountCard NOTIFY stateChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY overviewChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY overviewChanged)
    Q_PROPERTY(bool isVatIncluded READ isVatIncluded NOTIFY overviewChanged)
    Q_PROPERTY(QVariantList recurringRows READ recurringRows NOTIFY overviewChanged)
    // The rows of the payment details block: [{label, description, canCopy}].
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY overviewChanged)
    Q_PROPERTY(QString paymentID READ paymentID NOTIFY overviewChanged)
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY overviewChanged)
    Q_PROPERTY(QSizeF logoSize READ logoSize NOTIFY overviewChanged)
    Q_PROPERTY(QString logoLabel READ logoLabel NOTIFY overviewChanged)
    Q_PROPERTY(bool showsApplePayButton READ showsApplePayButton NOTIFY stateChanged)
    // The rows in display order (see PaymentMethodRowsModel).
    Q_PROPERTY(mobileSDK_UI::PaymentMethodRowsModel* rows READ rows CONSTANT)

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
    PaymentMethodRowsModel* rows() { return &rows_; }
    QStringList rowIds() const { return rows_.rowIds(); }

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
    // The amount card's values changed.
    void overviewChanged();

protected:
    PaymentMethodsScreenState mapState(const RootState& state) const override;
    std::optional<RootIntent> mapIntent(const PaymentMethodsIntent& intent) const override;

private:
    // What the amount card shows, built once per payment and VAT note.
    struct Overview {
        std::shared_ptr<const PaymentOptions> options;
        bool isVatIncluded = false;
        QString priceText;
        QString currency;
        QVariantList recurringRows;
        QVariantList detailRows;
        QString paymentID;
        QUrl logoSource;
        QSizeF logoSize;
        QString logoLabel;
    };
    // What the rows are built from; the same inputs give the same rows.
    struct RowInputs {
        std::vector<const void*> entities;
        std::optional<std::string> currentMethod;
        ActionType action = ActionType::Sale;
        bool hasCardMethod = false;
        bool isDark = false;

        friend bool operator==(const RowInputs&, const RowInputs&) = default;
    };

    const Overview& overview() const;
    bool overviewIsCurrent() const;
    void update();

    mutable std::optional<Overview> overview_;
    std::optional<RowInputs> rowInputs_;
    PaymentMethodRowsModel rows_;
};

}  // namespace mobileSDK_UI

#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRows.h"

namespace mobileSDK_UI {

// The rows of the payment-methods list as the screen's repeater reads them, one role per value:
// rowId, title, isShown, isSavedAccount, isExpanded, isCollapsible, hasHeader, content, image,
// imageIsTemplate, iconUrl. Given new rows, it tells the view only what changed, so opening a
// row or typing into one costs the rows that change, not the whole list.
class PaymentMethodRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The payment-methods screen's view model makes its rows.")

public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        TitleRole,
        IsShownRole,
        IsSavedAccountRole,
        IsExpandedRole,
        IsCollapsibleRole,
        HasHeaderRole,
        ContentRole,
        ImageRole,
        ImageIsTemplateRole,
        IconUrlRole,
    };

    explicit PaymentMethodRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows in display order. The same ids in the same order: each changed row reports the
    // roles that changed. Other ids: the list starts again, as a new list of rows.
    void setRows(const std::vector<PaymentMethodRow>& rows);

    QStringList rowIds() const;
    // The values of the row with that id by role name; empty when it is not listed.
    QVariantMap row(const QString& rowId) const;

private:
    struct Shown {
        QString rowId;
        QString title;
        bool isShown = true;
        bool isSavedAccount = false;
        bool isExpanded = false;
        bool isCollapsible = false;
        bool hasHeader = true;
        QString content;
        QUrl image;
        bool imageIsTemplate = false;
        QString iconUrl;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    static Shown shown(const PaymentMethodRow& row);
    static QVariant value(const Shown& row, int role);

    std::vector<Shown> rows_;
};

}  // namespace mobileSDK_UI

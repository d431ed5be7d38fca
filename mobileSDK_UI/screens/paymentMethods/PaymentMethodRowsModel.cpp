/*
 * Keeps the rows as ready Qt values and serves them to the view by role. setRows converts the
 * incoming rows, compares them with the stored ones and either resets the list or reports single
 * roles. Reads by index, reads by id and the comparison all go through value(), so a role has one
 * meaning everywhere.
 */
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodRowsModel.h"

#include <algorithm>

namespace mobileSDK_UI {

PaymentMethodRowsModel::PaymentMethodRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int PaymentMethodRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is one of its rows, and those have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PaymentMethodRowsModel::data(const QModelIndex& index, int role) const {
    // Must come before the access to rows_, which has no range check of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    return value(rows_[static_cast<std::size_t>(index.row())], role);
}

QHash<int, QByteArray> PaymentMethodRowsModel::roleNames() const {
    // Built once and shared. row() walks this table too, so a role missing here is also missing
    // from its map.
    static const QHash<int, QByteArray> names{
        {RowIdRole, "rowId"},
        {TitleRole, "title"},
        {IsShownRole, "isShown"},
        {IsSavedAccountRole, "isSavedAccount"},
        {IsExpandedRole, "isExpanded"},
        {IsCollapsibleRole, "isCollapsible"},
        {HasHeaderRole, "hasHeader"},
        {ContentRole, "content"},
        {ImageRole, "image"},
        {ImageIsTemplateRole, "imageIsTemplate"},
        {IconUrlRole, "iconUrl"},
    };
    return names;
}

PaymentMethodRowsModel::Shown PaymentMethodRowsModel::shown(const PaymentMethodRow& row) {
    // Filled by position, so the order must follow the members of Shown; two swapped flags would
    // still compile. A missing picture or icon URL becomes an empty value.
    return Shown{QString::fromStdString(row.entity.identity()),
                 QString::fromStdString(row.methodTitle),
                 row.isShown,
                 row.isSavedAccount,
                 row.isExpanded,
                 row.isCollapsible,
                 row.hasHeader,
                 QString::fromUtf8(rawValue(row.content)),
                 row.image ? row.image->source : QUrl(),
                 row.image && row.image->isTemplate,
                 row.iconUrl ? QString::fromStdString(*row.iconUrl) : QString()};
}

QVariant PaymentMethodRowsModel::value(const Shown& row, int role) {
    switch (role) {
        case RowIdRole: return row.rowId;
        case TitleRole: return row.title;
        case IsShownRole: return row.isShown;
        case IsSavedAccountRole: return row.isSavedAccount;
        case IsExpandedRole: return row.isExpanded;
        case IsCollapsibleRole: return row.isCollapsible;
        case HasHeaderRole: return row.hasHeader;
        case ContentRole: return row.content;
        case ImageRole: return row.image;
        case ImageIsTemplateRole: return row.imageIsTemplate;
        case IconUrlRole: return row.iconUrl;
        default: return {};
    }
}

void PaymentMethodRowsModel::setRows(const std::vector<PaymentMethodRow>& rows) {
    std::vector<Shown> next;
    next.reserve(rows.size());
    for (const auto& row : rows) next.push_back(shown(row));
    // The four-iterator form also compares lengths, so an added or removed row counts as other
    // ids, as does a new order.
    const bool sameIds = std::equal(next.begin(), next.end(), rows_.begin(), rows_.end(),
                                    [](const Shown& a, const Shown& b) { return a.rowId == b.rowId; });
    if (!sameIds) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    // Equal ids mean equal lengths, so one index fits both vectors.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] == rows_[i]) continue;
        QList<int> changed;
        changed.reserve(IconUrlRole - RowIdRole + 1);
        // Relies on the roles being consecutive from RowIdRole to IconUrlRole, 11 in all; a role
        // added after the last one needs this bound moved.
        for (int role = RowIdRole; role <= IconUrlRole; ++role) {
            if (value(next[i], role) != value(rows_[i], role)) changed.push_back(role);
        }
        // Stored after the comparison, which still needs both versions, and before the signal, so
        // that a view reading back in response gets the new values.
        rows_[i] = std::move(next[i]);
        const QModelIndex at = index(static_cast<int>(i));
        Q_EMIT dataChanged(at, at, changed);
    }
}

QStringList PaymentMethodRowsModel::rowIds() const {
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(rows_.size()));
    for (const auto& row : rows_) ids.push_back(row.rowId);
    return ids;
}

// Keys are the role names, so callers read the same names as the delegates do.
QVariantMap PaymentMethodRowsModel::row(const QString& rowId) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Shown& row) { return row.rowId == rowId; });
    if (found == rows_.end()) return {};
    QVariantMap values;
    const auto names = roleNames();
    for (auto name = names.begin(); name != names.end(); ++name) {
        values.insert(QString::fromUtf8(name.value()), value(*found, name.key()));
    }
    return values;
}

}  // namespace mobileSDK_UI

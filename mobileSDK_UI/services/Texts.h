#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// The text lookups for QML, always against the SDK's own bundle. Each call looks the text up
// afresh; bind `text:` to a call where the text is shown.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString getString(const QString& key) const;
    // `variant` undefined or null means no variant.
    Q_INVOKABLE QString getOverriddenString(const QString& key, const QVariant& variant) const;
};

}  // namespace mobileSDK_UI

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
    // See breakingOnlyAtDots below.
    Q_INVOKABLE QString breakingOnlyAtDots(const QString& text) const;
};

// `text` for display in which a host name (any run of letters, digits, hyphens and dots) breaks
// across lines only after one of its dots: its hyphens become non-breaking hyphens, and a
// zero-width space follows each dot inside it. Spaces and a lone dash still break.
// For the eye only: a screen reader is given the text as it is.
QString breakingOnlyAtDots(const QString& text);

}  // namespace mobileSDK_UI

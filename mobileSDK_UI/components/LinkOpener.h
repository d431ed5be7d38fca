#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// Opens a tapped link outside the SDK, for QML: `LinkOpener.open(url)`. Only http and https
// addresses are opened; anything else is refused.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool open(const QString& url) const;
};

}  // namespace mobileSDK_UI

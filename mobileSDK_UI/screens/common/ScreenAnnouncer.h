#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace mobileSDK_UI {

// Tells assistive technology, from QML, that a screen appeared, that its layout settled, or that
// a page of it focused a control of its own.
class ScreenAnnouncer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Also tells the QML that listens (`announced`): a part of a screen may take another's place
    // as a new screen does.
    Q_INVOKABLE void screenChanged(QObject* screen);
    Q_INVOKABLE void layoutChanged(QObject* screen) const;
    // A web page of the screen focused a control of its own, as it loaded or later.
    Q_INVOKABLE void pageFocusedItself(QObject* screen, QObject* page) const;
    // The name of the screen's title, which names the sheet it is shown in.
    Q_INVOKABLE QString titleOf(QObject* screen) const;

Q_SIGNALS:
    void announced(QObject* screen);
};

}  // namespace mobileSDK_UI

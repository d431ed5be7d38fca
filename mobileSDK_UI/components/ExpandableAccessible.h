#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/components/QuickItemAccessible.h"

class QQuickItem;

namespace mobileSDK_UI {

// A button that shows or hides a part below it (a payment-method row, the payment details).
// Qt 6.4's items cannot report the expandable and expanded states, so such a button answers with
// this interface: a button with those states and its press and focus actions; a state change as
// it opens or closes is what a screen reader speaks. The button's `expanded` property is read.
class ExpandableButtonAccessible final : public QuickItemAccessible, public QAccessibleActionInterface {
public:
    explicit ExpandableButtonAccessible(QQuickItem* button);

    // Makes `button` answer with this interface from now on.
    static void attach(QQuickItem* button);
    // Tells assistive technology that `button` opened or closed.
    static void reportExpansion(QQuickItem* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

// For QML: `ExpandableAccessible.attach(button)` once the button is made, and
// `ExpandableAccessible.expansionChanged(button)` as it opens or closes.
class ExpandableAccessible : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void attach(QQuickItem* button) const;
    Q_INVOKABLE void expansionChanged(QQuickItem* button) const;
};

}  // namespace mobileSDK_UI

#pragma once

#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "mobileSDK_UI/components/QuickItemAccessible.h"

class QQuickItem;

namespace mobileSDK_UI {

// The sheet the flow is shown in, as assistive technology meets it: a modal dialog named by its
// `Accessible.name`. Qt 6.4's items cannot report the modal state, so the sheet answers with this
// interface. Only the sheet does: its children are the nearest items below it that are in the
// accessible tree (hidden ones too), in item order, as Qt's own interface enumerates them; those
// keep their interfaces, whose parent is the sheet they walk up to, but for a web view whose page
// shows, which is served as its page's nodes walk up to it (platform::PageTextRuns::served).
class ModalDialogAccessible final : public QuickItemAccessible {
public:
    explicit ModalDialogAccessible(QQuickItem* sheet);

    // Makes `sheet` answer with this interface from now on.
    static void attach(QQuickItem* sheet);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QQuickItem*> childItems() const;
};

// For QML: `DialogAccessible.attach(sheet)` once the sheet is made.
class DialogAccessible : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void attach(QQuickItem* sheet) const;
};

}  // namespace mobileSDK_UI

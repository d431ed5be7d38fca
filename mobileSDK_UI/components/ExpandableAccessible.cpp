/*
 * Serves a QML button to assistive technology by reading its properties afresh at each state query
 * and turning actions back into calls on it. Attaching marks the button and hands over the
 * factory, which builds an interface only for items with that mark. An expansion event names just
 * the flags that flipped, so `expanded` must already hold its new value when it is reported.
 */
#include "mobileSDK_UI/components/ExpandableAccessible.h"

#include <QAccessible>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace mobileSDK_UI {
namespace {

// Marks a button that answers with this interface.
constexpr const char* kExpandableProperty = "_mobileSDK_UI_expandable";

bool isExpanded(const QQuickItem& button) { return button.property("expanded").toBool(); }

QAccessibleInterface* expandableFactory(const QString& className, QObject* object) {
    QQuickItem* button = QuickItemAccessible::markedItem(className, object, kExpandableProperty);
    return button ? new ExpandableButtonAccessible(button) : nullptr;
}

}  // namespace

ExpandableButtonAccessible::ExpandableButtonAccessible(QQuickItem* button) : QuickItemAccessible(button) {}

void ExpandableButtonAccessible::attach(QQuickItem* button) {
    mark(button, kExpandableProperty, &expandableFactory);
}

void ExpandableButtonAccessible::reportExpansion(QQuickItem* button) {
    if (button == nullptr || !QAccessible::isActive()) return;
    // These are the flags that changed, not their new values: opening or closing flips both.
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

QAccessible::Role ExpandableButtonAccessible::role() const { return QAccessible::Button; }

QAccessible::State ExpandableButtonAccessible::state() const {
    QAccessible::State state = QuickItemAccessible::state();
    // Past this point `item()` is dereferenced unchecked, so an invalid state must leave here.
    if (state.invalid) return state;
    QQuickItem* button = item();
    state.focusable = button->isEnabled() && button->activeFocusOnTab();
    state.expandable = button->property("expandable").toBool();
    // A button that is not `expandable` reports neither flag, even with `expanded` true; otherwise
    // exactly one is set.
    state.expanded = state.expandable && isExpanded(*button);
    state.collapsed = state.expandable && !state.expanded;
    return state;
}

void* ExpandableButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the conversion to void*, as the action base lies at another
    // address than `this`.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList ExpandableButtonAccessible::actionNames() const { return {pressAction(), setFocusAction()}; }

void ExpandableButtonAccessible::doAction(const QString& actionName) {
    QQuickItem* button = item();
    if (button == nullptr) return;
    if (actionName == pressAction()) {
        // Called by name, so the QML button must have a `press` function without arguments.
        QMetaObject::invokeMethod(button, "press");
    } else if (actionName == setFocusAction()) {
        button->forceActiveFocus(Qt::OtherFocusReason);
    }
}

QStringList ExpandableButtonAccessible::keyBindingsForAction(const QString&) const { return {}; }

void ExpandableAccessible::attach(QQuickItem* button) const { ExpandableButtonAccessible::attach(button); }

void ExpandableAccessible::expansionChanged(QQuickItem* button) const { ExpandableButtonAccessible::reportExpansion(button); }

}  // namespace mobileSDK_UI

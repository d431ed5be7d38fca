/*
 * Gives chosen Qt Quick items an accessible interface that replaces Qt's own. Marking an item
 * registers the factory, sets a dynamic property and drops an interface Qt has already cached, so
 * the next query reaches the factory, which can use markedItem to decide whether to answer. The
 * interface keeps no copies: geometry, state and parent are read from the item at each call, and
 * name and description from its attached Accessible object.
 */
#include "mobileSDK_UI/components/QuickItemAccessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace mobileSDK_UI {

QuickItemAccessible::QuickItemAccessible(QQuickItem* item) : QAccessibleObject(item) {}

QObject* QuickItemAccessible::accessibleAttachedOf(const QObject* object) {
    if (object == nullptr) return nullptr;
    for (QObject* child : object->children()) {
        // The attached type is private to Qt Quick, so it is recognised by its class name instead
        // of a cast.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    }
    return nullptr;
}

void QuickItemAccessible::dropCachedInterface(QQuickItem* item) {
    // Leaves before the query below, which would itself create and cache an interface for an item
    // that has none.
    if (item == nullptr || accessibleAttachedOf(item) == nullptr) return;
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(item);
    // An interface that is already a QuickItemAccessible is kept, so clients holding it are not
    // cut off.
    if (current != nullptr && dynamic_cast<QuickItemAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

void QuickItemAccessible::mark(QQuickItem* item, const char* marker, QAccessible::InterfaceFactory factory) {
    // Made and used on the GUI thread only, as the items are.
    static std::vector<QAccessible::InterfaceFactory> installed;
    // Qt keeps a list of factories, so each one is installed a single time however many items use
    // it.
    if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
        QAccessible::installFactory(factory);
        installed.push_back(factory);
    }
    if (item == nullptr || item->property(marker).toBool()) return;
    // The marker is set before the old interface is dropped, so a query that follows already finds
    // the item marked.
    item->setProperty(marker, true);
    dropCachedInterface(item);
}

QQuickItem* QuickItemAccessible::markedItem(const QString& className, QObject* object, const char* marker) {
    if (object == nullptr || className != QLatin1String(object->metaObject()->className())) return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr || !item->property(marker).toBool() || accessibleAttachedOf(item) == nullptr) return nullptr;
    return item;
}

// The static cast holds because the constructor accepts only a QQuickItem. The result is null once
// the item is destroyed, which is why callers test it.
QQuickItem* QuickItemAccessible::item() const { return static_cast<QQuickItem*>(object()); }

QObject* QuickItemAccessible::attached() const { return accessibleAttachedOf(object()); }

QRect QuickItemAccessible::toScreen(const QRectF& itemRect) const {
    QQuickItem* shown = item();
    if (shown == nullptr || shown->window() == nullptr) return {};
    // Item coordinates go to scene coordinates, which include the ancestors' transforms, and the
    // window then maps the top left corner to the screen.
    const QRectF scene = shown->mapRectToScene(itemRect);
    return {shown->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QWindow* QuickItemAccessible::window() const { return item() ? item()->window() : nullptr; }

QRect QuickItemAccessible::rect() const {
    QQuickItem* shown = item();
    return shown ? toScreen(QRectF(0, 0, shown->width(), shown->height())) : QRect();
}

QAccessibleInterface* QuickItemAccessible::parent() const {
    // As Qt's items do: the nearest ancestor in the tree, or the window above the scene's root.
    QQuickItem* shown = item();
    if (shown == nullptr) return nullptr;
    QQuickWindow* window = shown->window();
    QQuickItem* root = window ? window->contentItem() : nullptr;
    // Ancestors without Accessible properties are not in the tree and are skipped. The walk ends
    // at the first one that has them, at the scene's root, or at null for an item without a
    // parent.
    QQuickItem* above = shown->parentItem();
    while (above != nullptr && above != root && accessibleAttachedOf(above) == nullptr) above = above->parentItem();
    if (above == nullptr) return nullptr;
    if (above == root || above->parentItem() == nullptr) return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    return QAccessible::queryAccessibleInterface(above);
}

// The item is a leaf: this method, childCount and indexOfChild must agree, so change them
// together.
QAccessibleInterface* QuickItemAccessible::child(int) const { return nullptr; }

int QuickItemAccessible::childCount() const { return 0; }

int QuickItemAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString QuickItemAccessible::text(QAccessible::Text kind) const {
    QObject* properties = attached();
    switch (kind) {
        case QAccessible::Name:
            // The attached object is read by property name, as its type is private; an item
            // without one gives an empty string.
            return properties ? properties->property("name").toString() : QString();
        case QAccessible::Description:
            return properties ? properties->property("description").toString() : QString();
        default:
            return {};
    }
}

QAccessible::State QuickItemAccessible::state() const {
    QAccessible::State state;
    QQuickItem* shown = item();
    if (shown == nullptr) {
        state.invalid = true;
        return state;
    }
    state.disabled = !shown->isEnabled();
    state.focused = shown->hasActiveFocus();
    // isVisible already takes hidden ancestors into account, while opacity is the item's own
    // value.
    state.invisible = shown->window() == nullptr || !shown->isVisible() || qFuzzyIsNull(shown->opacity());
    return state;
}

}  // namespace mobileSDK_UI

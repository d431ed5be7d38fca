#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QRect>

class QQuickItem;

namespace mobileSDK_UI {

// The part of an item's accessible interface that Qt's own gives too: its window, its place on
// the screen and its parent in the tree. Interfaces of our own build on it to say what Qt 6.4
// cannot (a hidden text's mask, expandable and expanded states). Name and description come from
// the item's `Accessible` properties; it has no children in the tree.
class QuickItemAccessible : public QAccessibleObject {
public:
    explicit QuickItemAccessible(QQuickItem* item);

    // The object that holds an item's `Accessible` properties, when the item sets any: Qt makes
    // it as a child of the item. Without it the item is not in the accessible tree.
    static QObject* accessibleAttachedOf(const QObject* object);
    // Drops an interface Qt made for `item` before it was given one of ours, so that the next
    // question makes ours.
    static void dropCachedInterface(QQuickItem* item);
    // Marks `item` with the dynamic property `marker` as one that `factory` (installed with its
    // first use) answers with an interface of ours from now on.
    static void mark(QQuickItem* item, const char* marker, QAccessible::InterfaceFactory factory);
    // For a factory: `object` when it is an item marked with `marker` that sets `Accessible`
    // properties, asked for its most derived class (answering there keeps Qt's own interface
    // out); else null.
    static QQuickItem* markedItem(const QString& className, QObject* object, const char* marker);

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    // What any item's interface says of it: invalid once the item is gone; else disabled,
    // focused, and invisible when it is out of a window, hidden or fully transparent.
    QAccessible::State state() const override;

protected:
    QQuickItem* item() const;
    QObject* attached() const;
    QRect toScreen(const QRectF& itemRect) const;
};

}  // namespace mobileSDK_UI

#include "Platform/qt/Accessibility.h"

#include "Platform/qt/ItemTree.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace platform {
namespace {

// Fully transparent counts as shown: a screen's parts may still be fading in.
bool shown(const QQuickItem& item) { return item.isVisible() && item.isEnabled(); }

bool isTextInput(const QQuickItem& item) {
    return item.activeFocusOnTab() && (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"));
}

// A screen's title: a heading, or an item that assistive technology may focus but that is no
// Tab stop. QML's `Accessible` properties live on an attached object, a child of its item.
bool isTitle(const QQuickItem& item) {
    if (item.activeFocusOnTab()) return false;
    for (const QObject* child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0) continue;
        const QVariant role = child->property("role");
        return child->property("focusable").toBool() ||
               (role.isValid() && role.toInt() == static_cast<int>(QAccessible::Heading));
    }
    return false;
}

// Depth first in the order of the item tree, which is the order of Tab.
QQuickItem* firstShownWhere(QQuickItem* root, bool (*matches)(const QQuickItem&)) {
    QQuickItem* found = nullptr;
    forEachShownItem(root, [&](QQuickItem& item) {
        if (matches(item) && shown(item)) found = &item;
        return found != nullptr;
    });
    return found;
}

bool isTabStop(const QQuickItem& item) { return item.activeFocusOnTab(); }

// Shown, and not faded out (a page that works by itself behind a spinner is transparent).
bool seenByTheCustomer(const QQuickItem& item) {
    for (const QQuickItem* part = &item; part; part = part->parentItem()) {
        if (!part->isVisible() || part->opacity() == 0) return false;
    }
    return true;
}

// Where the focus goes as `screen` arrives.
QQuickItem* arrivalFocusOf(QQuickItem& screen) {
    QQuickItem* target = firstShownWhere(&screen, isTextInput);
    if (!target) target = firstShownWhere(&screen, isTitle);
    if (!target) target = firstShownWhere(&screen, isTabStop);
    return target ? target : &screen;
}

void placeFocus(QQuickItem& screen) {
    QQuickItem* target = arrivalFocusOf(screen);
    QQuickWindow* window = screen.window();
    if (window && popupOf(window->activeFocusItem())) {
        // Focused within its scope, so it is where focus lands when the alert gives it back.
        target->setFocus(true);
        return;
    }
    target->forceActiveFocus(Qt::OtherFocusReason);
}

}  // namespace

void announceScreenChanged(QObject* newScreen) {
    auto* screen = qobject_cast<QQuickItem*>(newScreen);
    if (!screen) return;
    // Queued: the screen's own parts (forms, rows) are made after the screen itself.
    QMetaObject::invokeMethod(
        screen,
        [screen = QPointer<QQuickItem>(screen)] {
            if (screen && screen->window()) placeFocus(*screen);
        },
        Qt::QueuedConnection);
}

void followPageFocus(QObject* screen, QObject* page) {
    auto* screenItem = qobject_cast<QQuickItem*>(screen);
    auto* pageItem = qobject_cast<QQuickItem*>(page);
    QQuickWindow* window = screenItem ? screenItem->window() : nullptr;
    if (!window || !pageItem || !seenByTheCustomer(*pageItem)) return;
    // Focus given by neither Tab nor Shift+Tab: the engine keeps the page's own focused control.
    if (window->activeFocusItem() == arrivalFocusOf(*screenItem)) pageItem->forceActiveFocus(Qt::OtherFocusReason);
}

void announceLayoutChanged(QObject* changed) {
    if (changed == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(changed, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

QString screenTitle(QObject* screen) {
    auto* item = qobject_cast<QQuickItem*>(screen);
    QQuickItem* title = item ? firstShownWhere(item, isTitle) : nullptr;
    if (!title) return {};
    for (const QObject* child : title->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child->property("name").toString();
    }
    return {};
}

namespace {

QObject* accessiblePropertiesOf(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
    }
    return nullptr;
}

void leaveOut(QQuickItem* item, const QQuickItem& shown, std::vector<QPointer<QObject>>& leftOut) {
    if (item == nullptr || item == &shown || item->inherits("QQuickOverlay")) return;
    if (QObject* properties = accessiblePropertiesOf(*item); properties && !properties->property("ignored").toBool()) {
        properties->setProperty("ignored", true);
        leftOut.emplace_back(properties);
    }
    for (QQuickItem* child : item->childItems()) leaveOut(child, shown, leftOut);
}

}  // namespace

ModalForAssistiveTechnology::ModalForAssistiveTechnology(QQuickItem& shown) {
    QQuickWindow* window = shown.window();
    if (window == nullptr) return;
    for (QQuickItem* item : window->contentItem()->childItems()) leaveOut(item, shown, leftOut_);
}

ModalForAssistiveTechnology::~ModalForAssistiveTechnology() {
    for (const auto& properties : leftOut_) {
        if (properties) properties->setProperty("ignored", false);
    }
}

}  // namespace platform

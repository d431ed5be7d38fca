#include "mobileSDK_UI/components/KeyboardFocus.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/qt/ItemTree.h"

namespace mobileSDK_UI {
namespace {

bool isTextInput(const QQuickItem& item) {
    return item.activeFocusOnTab() && (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"));
}

bool isMainAction(const QQuickItem& item) { return item.property("isMainAction").toBool(); }

bool closesScreen(const QQuickItem& item) { return item.property("closesScreen").toBool(); }

// The shown items below `root` that `matches`, in the order of the item tree (the order of Tab).
void collectShown(QQuickItem* root, const std::function<bool(const QQuickItem&)>& matches,
                  std::vector<QQuickItem*>& found) {
    platform::forEachShownItem(root, [&](QQuickItem& item) {
        if (matches(item)) found.push_back(&item);
        return false;
    });
}

// The part of the window an input belongs to: its outermost focus scope below the window's own
// (the flow's container, an alert), or the whole window. Inner scopes (each Loader is one) hold
// only a part of a form.
QQuickItem* scopeOf(QQuickItem* item) {
    QQuickItem* windowRoot = item->window() ? item->window()->contentItem() : nullptr;
    QQuickItem* scope = windowRoot;
    for (QQuickItem* above = item->parentItem(); above && above != windowRoot; above = above->parentItem()) {
        if (above->isFocusScope()) scope = above;
    }
    return scope;
}

void press(QQuickItem& control) { QMetaObject::invokeMethod(&control, "press"); }

}  // namespace

QQuickItem* KeyboardFocus::focusedItem(QQuickItem* anyItem) const {
    return anyItem && anyItem->window() ? anyItem->window()->activeFocusItem() : nullptr;
}

void KeyboardFocus::focusDefaultButton(QQuickItem* row, int index) const {
    if (!row) return;
    for (QQuickItem* child : row->childItems()) {
        if (child->activeFocusOnTab() && child->property("index").toInt() == index) {
            child->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void KeyboardFocus::giveBack(QQuickItem* item) const {
    if (item && item->window() && item->isVisible()) item->forceActiveFocus(Qt::OtherFocusReason);
}

bool KeyboardFocus::moveOnFrom(QQuickItem* input) const {
    if (!input) return false;
    std::vector<QQuickItem*> stops;
    collectShown(
        scopeOf(input), [](const QQuickItem& item) { return isTextInput(item) || isMainAction(item); }, stops);
    auto at = std::find(stops.begin(), stops.end(), input);
    if (at == stops.end()) return false;
    // Inputs that cannot take focus now (disabled) are passed over; a main action ends the walk.
    for (auto next = std::next(at); next != stops.end(); ++next) {
        QQuickItem& stop = **next;
        if (isMainAction(stop)) {
            // An input's value is checked as its editing ends, and a form reports the verdict to
            // its action from the event loop: editing ends first, the press follows once that has
            // been delivered. Still disabled then, the input is edited again.
            input->setFocus(false);
            QMetaObject::invokeMethod(
                &stop,
                [action = QPointer<QQuickItem>(&stop), edited = QPointer<QQuickItem>(input)] {
                    if (action && action->isEnabled() && action->isVisible()) {
                        press(*action);
                    } else if (edited && edited->isVisible()) {
                        edited->forceActiveFocus(Qt::OtherFocusReason);
                    }
                },
                Qt::QueuedConnection);
            return true;
        }
        if (stop.isEnabled()) {
            stop.forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

bool KeyboardFocus::pressCloseControl(QQuickItem* screen) const {
    std::vector<QQuickItem*> controls;
    collectShown(screen, [](const QQuickItem& item) { return closesScreen(item) && item.isEnabled(); }, controls);
    if (controls.empty()) return false;
    press(*controls.front());
    return true;
}

void KeyboardFocus::scrollIntoView(QQuickItem* flickable, QQuickItem* item) const {
    if (!flickable || !item) return;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content || !platform::isWithin(item, content)) return;
    // Some room around the item, so a field's label and message show with it.
    constexpr qreal kMargin = 16;
    const QRectF area = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                            .adjusted(0, -kMargin, 0, kMargin);
    const qreal viewHeight = flickable->height();
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    const qreal contentY = flickable->property("contentY").toReal();
    qreal wanted = contentY;
    if (area.height() > viewHeight || area.top() < contentY)
        wanted = area.top();
    else if (area.bottom() > contentY + viewHeight)
        wanted = area.bottom() - viewHeight;
    wanted = std::clamp(wanted, 0.0, std::max(0.0, contentHeight - viewHeight));
    if (wanted != contentY) flickable->setProperty("contentY", wanted);
}

}  // namespace mobileSDK_UI

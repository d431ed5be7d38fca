#include "mobileSDK_UI/components/KeyboardFocus.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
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

// Where `item` rests in `content` by its layout, leaving out transforms: a screen's entrance may
// still be moving it.
QRectF restingPlaceIn(const QQuickItem& item, const QQuickItem& content) {
    QPointF at;
    for (const QQuickItem* part = &item; part != nullptr && part != &content; part = part->parentItem()) {
        at += part->position();
    }
    return {at, item.size()};
}

void press(QQuickItem& control) { QMetaObject::invokeMethod(&control, "press"); }

// An input whose text the form cannot use yet (one that says so: the SDK's own inputs do).
bool needsCorrection(const QQuickItem& item) {
    const QVariant acceptable = item.property("valueAcceptable");
    return isTextInput(item) && item.isEnabled() && acceptable.isValid() && !acceptable.toBool();
}

// The form in `scope` cannot go on: its first input that needs correcting shows why and takes
// the focus, so that the reason is heard. False when no input needs it.
bool focusFirstToCorrectIn(QQuickItem* scope) {
    std::vector<QQuickItem*> inputs;
    collectShown(scope, needsCorrection, inputs);
    if (inputs.empty()) return false;
    QMetaObject::invokeMethod(inputs.front(), "revealError");
    inputs.front()->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace

QQuickItem* KeyboardFocus::focusedItem(QQuickItem* anyItem) const {
    return anyItem && anyItem->window() ? anyItem->window()->activeFocusItem() : nullptr;
}

// The focused item may be one of a web page's own, built without C++ type information to check
// its calls by.
__attribute__((no_sanitize("vptr"))) QQuickItem* KeyboardFocus::focusToGiveBack(QQuickItem* anyItem) const {
    QQuickItem* focused = focusedItem(anyItem);
    QQuickItem* page = platform::webPageOf(focused);
    return page ? page : focused;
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

// Either may be one of a web page's own items (the page has the focus), built without C++ type
// information to check its calls by.
__attribute__((no_sanitize("vptr"))) bool KeyboardFocus::inSamePart(QQuickItem* item, QQuickItem* other) const {
    return item && other && item->window() && item->window() == other->window() && platform::partOf(item) == platform::partOf(other);
}

// The item may be one of a web page's own (an alert gives the focus back to the page), built
// without C++ type information to check its calls by.
__attribute__((no_sanitize("vptr"))) void KeyboardFocus::giveBack(QQuickItem* item) const {
    if (item && item->window() && item->isVisible()) item->forceActiveFocus(Qt::OtherFocusReason);
}

bool KeyboardFocus::moveOnFrom(QQuickItem* input) const {
    if (!input) return false;
    std::vector<QQuickItem*> stops;
    collectShown(
        platform::partOf(input), [](const QQuickItem& item) { return isTextInput(item) || isMainAction(item); }, stops);
    auto at = std::find(stops.begin(), stops.end(), input);
    if (at == stops.end()) return false;
    // Inputs that cannot take focus now (disabled) are passed over; a main action ends the walk.
    for (auto next = std::next(at); next != stops.end(); ++next) {
        QQuickItem& stop = **next;
        if (isMainAction(stop)) {
            // An input's value is checked as its editing ends, and a form reports the verdict to
            // its action from the event loop: editing ends first, the press follows once that has
            // been delivered. Still disabled then, the first input to correct is edited, else this one
            // again.
            input->setFocus(false);
            QMetaObject::invokeMethod(
                &stop,
                [action = QPointer<QQuickItem>(&stop), edited = QPointer<QQuickItem>(input),
                 scope = QPointer<QQuickItem>(platform::partOf(input))] {
                    if (action && action->isEnabled() && action->isVisible()) {
                        press(*action);
                    } else if (scope && focusFirstToCorrectIn(scope)) {
                        return;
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

bool KeyboardFocus::focusFirstToCorrect(QQuickItem* item) const {
    return item && item->window() && focusFirstToCorrectIn(platform::partOf(item));
}

bool KeyboardFocus::pressMainAction(QQuickItem* screen) const {
    std::vector<QQuickItem*> actions;
    collectShown(screen, isMainAction, actions);
    if (actions.empty()) return false;
    press(*actions.front());
    return true;
}

bool KeyboardFocus::pressCloseControl(QQuickItem* screen) const {
    std::vector<QQuickItem*> controls;
    collectShown(screen, [](const QQuickItem& item) { return closesScreen(item) && item.isEnabled(); }, controls);
    if (controls.empty()) return false;
    press(*controls.front());
    return true;
}

bool KeyboardFocus::passOnKey(QQuickItem* item, int key, int modifiers, const QString& text) const {
    for (QQuickItem* ancestor = item ? item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCoreApplication::sendEvent(ancestor, &press);
        if (press.isAccepted()) return true;
    }
    return false;
}

void KeyboardFocus::scrollIntoView(QQuickItem* flickable, QQuickItem* item) const {
    if (!flickable || !item) return;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content || !platform::isWithin(item, content)) return;
    // Some room around the item, so a field's label and message show with it.
    constexpr qreal kMargin = 16;
    const QRectF area = restingPlaceIn(*item, *content).adjusted(0, -kMargin, 0, kMargin);
    const qreal viewHeight = flickable->height();
    // Not laid out yet (a screen places its focus before its first layout): the body is brought
    // to the item once it has its height.
    if (viewHeight <= 0) return;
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

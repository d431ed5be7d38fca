/*
 * Moves keyboard focus between a web view and the controls around it. Each action has a predicate
 * to be asked first: crossesParts before crossParts, leavesPage before leavePage, both with the
 * same key. The actions read the window's active focus item at the time of the call, and no state
 * is kept between calls.
 */
#include "mobileSDK_UI/components/PageWayOut.h"

#include <memory>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/qt/ItemTree.h"

namespace mobileSDK_UI {
namespace {

// Shift+Tab can arrive as its own key code, Key_Backtab, while Shift+F6 shows only in the
// modifiers, so both are tested.
bool movesBack(const QKeyEvent& key) { return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier); }

__attribute__((no_sanitize("vptr"))) void moveFocusOn(QQuickItem& from, bool forward) {
    QQuickItem* next = from.nextItemInFocusChain(forward);
    // The chain wraps round, so an item alone in it can be its own successor; focus then stays
    // where it is.
    if (next && next != &from) next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace

bool crossesParts(const QKeyEvent& key) { return key.key() == Qt::Key_F6; }

__attribute__((no_sanitize("vptr"))) Crossing crossParts(QQuickWindow& window, QQuickItem& view, const QKeyEvent& key) {
    QQuickItem* focused = window.activeFocusItem();
    if (platform::isWithin(focused, &view)) {
        moveFocusOn(*focused, !movesBack(key));
        return Crossing::OutOfThePage;
    }
    if (!focused || platform::popupOf(focused) || platform::partOf(focused) != platform::partOf(&view) ||
        !view.isVisible() || !view.isEnabled()) {
        return Crossing::Nowhere;
    }
    view.forceActiveFocus(Qt::OtherFocusReason);
    return Crossing::IntoThePage;
}

bool leavesPage(const QKeyEvent& key) {
    // Shift is left out of this mask on purpose: Shift+Tab must still count as leaving.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

__attribute__((no_sanitize("vptr"))) void leavePage(QQuickWindow& window, QQuickItem& view, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        if (QQuickItem* parent = view.parentItem()) {
            // sendEvent needs a mutable event and does not take ownership, so the const key is
            // cloned and freed here.
            std::unique_ptr<QEvent> unused(key.clone());
            QCoreApplication::sendEvent(parent, unused.get());
        }
    } else if (QQuickItem* focused = window.activeFocusItem()) {
        moveFocusOn(*focused, !movesBack(key));
    }
}

}  // namespace mobileSDK_UI

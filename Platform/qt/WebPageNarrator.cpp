#include "Platform/qt/WebPageNarrator.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "Platform/qt/ItemTree.h"

namespace platform {
namespace {

// The engine's tree takes a change in some milliseconds after the renderer made it; a slow
// machine (a sanitizer build) takes longer. Looked at this often, for this long at most.
constexpr int kLookIntervalMs = 20;
constexpr int kLooks = 150;
// A control that the page focused before the focus came in (`autofocus` while the keyboard was
// elsewhere) stays focused in the tree as the focus comes in, while the engine's notices of the
// entry still end on the document: it is told once they have come (within some tens of
// milliseconds, measured under the sanitizers), after this many looks.
constexpr int kLooksForTheEngineToTellTheEntry = 10;

// The engine's accessible objects come from its part built without C++ type information, so
// the calls on them below are left out of the sanitizer's type check.

// The node of `page`'s tree that has the focus, or null while it has none.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* focusedIn(QQuickItem* page) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(page);
    if (!view || !view->isValid()) return nullptr;
    QAccessibleInterface* focused = view->focusChild();
    return focused == view ? nullptr : focused;
}

__attribute__((no_sanitize("vptr"))) bool isDocument(QAccessibleInterface& node) {
    return node.role() == QAccessible::WebDocument || node.role() == QAccessible::Document;
}

// A <select> (an editable combo box tells its own typing).
__attribute__((no_sanitize("vptr"))) bool isList(QAccessibleInterface& node) {
    return node.role() == QAccessible::ComboBox && !node.state().editable;
}

__attribute__((no_sanitize("vptr"))) QString choiceOf(QAccessibleInterface& list) {
    return list.text(QAccessible::Value);
}

// The option of `list` that is chosen, named `choice` (the engine keeps the options in a popup
// below the list), or null.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* chosenOption(QAccessibleInterface& list,
                                                                         const QString& choice) {
    for (int at = 0; at < list.childCount(); ++at) {
        QAccessibleInterface* popup = list.child(at);
        for (int option = 0; popup && option < popup->childCount(); ++option) {
            QAccessibleInterface* node = popup->child(option);
            if (node && node->state().selected && node->text(QAccessible::Name) == choice) return node;
        }
    }
    return nullptr;
}

// Named by its object (each of the engine's nodes has one), as Qt then finds the node: the event
// made from the node itself would read its object in Qt's inline code, which the type check sees.
__attribute__((no_sanitize("vptr"))) void tellFocus(QAccessibleInterface* node) {
    QObject* object = node->object();
    if (!object) return;
    QAccessibleEvent event(object, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// The choice of `node` when it is a list, told as the focus of its chosen option.
void tellChoiceOf(QAccessibleInterface& node) {
    if (!isList(node)) return;
    if (QAccessibleInterface* option = chosenOption(node, choiceOf(node))) tellFocus(option);
}

}  // namespace

WebPageNarrator::WebPageNarrator(QObject* parent) : QObject(parent) {
    looks_.setInterval(kLookIntervalMs);
    connect(&looks_, &QTimer::timeout, this, &WebPageNarrator::look);
}

void WebPageNarrator::focusEntered(QQuickItem* page) {
    if (!page || !QAccessible::isActive()) return;
    QAccessibleInterface* focused = focusedIn(page);
    entering_ = true;
    focusedAtEntry_ = focused ? QAccessible::uniqueId(focused) : 0;
    looksAtTheEntry_ = kLooksForTheEngineToTellTheEntry;
    list_ = 0;
    watch(page);
}

void WebPageNarrator::keyGiven(QQuickItem* page, bool tab) {
    if (!page || !QAccessible::isActive()) return;
    // A key decides where the focus goes from now on; the engine tells that itself.
    entering_ = false;
    list_ = 0;
    QAccessibleInterface* focused = focusedIn(page);
    tabbing_ = tab;
    focusedAtTab_ = focused ? QAccessible::uniqueId(focused) : 0;
    if (focused && !tab && isList(*focused)) {
        list_ = QAccessible::uniqueId(focused);
        choice_ = choiceOf(*focused);
    }
    if (tabbing_ || list_ != 0) watch(page);
}

void WebPageNarrator::watch(QQuickItem* page) {
    page_ = page;
    looksLeft_ = kLooks;
    looks_.start();
}

void WebPageNarrator::look() {
    QQuickWindow* window = page_ ? page_->window() : nullptr;
    if (!window || webPageOf(window->activeFocusItem()) != page_ || looksLeft_-- <= 0) {
        looks_.stop();
        return;
    }
    QAccessibleInterface* focused = focusedIn(page_);
    if (!focused) return;
    const QAccessible::Id id = QAccessible::uniqueId(focused);
    if (entering_ && !isDocument(*focused) && (id != focusedAtEntry_ || --looksAtTheEntry_ <= 0)) {
        entering_ = false;
        tellFocus(focused);
        tellChoiceOf(*focused);
    }
    if (tabbing_ && id != focusedAtTab_ && !isDocument(*focused)) {
        tabbing_ = false;
        tellChoiceOf(*focused);
    }
    if (list_ != 0 && id != list_) {
        list_ = 0;
    } else if (list_ != 0 && choiceOf(*focused) != choice_) {
        choice_ = choiceOf(*focused);
        tellChoiceOf(*focused);
    }
    if (!entering_ && !tabbing_ && list_ == 0) looks_.stop();
}

}  // namespace platform

#include "mobileSDK_UI/components/DialogAccessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "Platform/qt/PageTextRuns.h"

namespace mobileSDK_UI {
namespace {

// Marks a sheet that answers with this interface.
constexpr const char* kModalDialogProperty = "_mobileSDK_UI_modalDialog";

QAccessibleInterface* modalDialogFactory(const QString& className, QObject* object) {
    QQuickItem* sheet = QuickItemAccessible::markedItem(className, object, kModalDialogProperty);
    return sheet ? new ModalDialogAccessible(sheet) : nullptr;
}

// In the tree as Qt counts it: the item sets an `Accessible` property, or is a web view (the
// engine puts its view in the tree itself), and is not ignored.
bool inAccessibleTree(const QQuickItem& item, bool webView) {
    const QObject* properties = QuickItemAccessible::accessibleAttachedOf(&item);
    return (properties != nullptr || webView) && !(properties != nullptr && properties->property("ignored").toBool());
}

// As Qt walks it, except that a web view kept out of the tree is not walked into: the engine's
// own items below it carry no C++ type information, and it offers its page only by itself.
void collectNearestInTree(const QQuickItem& item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item.childItems()) {
        const bool webView = child->inherits("QQuickWebEngineView");
        if (inAccessibleTree(*child, webView)) {
            found.append(child);
        } else if (!webView) {
            collectNearestInTree(*child, found);
        }
    }
}

// A child as assistive technology is served it: a web view whose page shows through the stand-in
// that the page's nodes walk up to.
QAccessibleInterface* servedChild(QQuickItem* child) {
    return platform::PageTextRuns::served(QAccessible::queryAccessibleInterface(child));
}

}  // namespace

ModalDialogAccessible::ModalDialogAccessible(QQuickItem* sheet) : QuickItemAccessible(sheet) {}

void ModalDialogAccessible::attach(QQuickItem* sheet) {
    mark(sheet, kModalDialogProperty, &modalDialogFactory);
}

QAccessible::Role ModalDialogAccessible::role() const { return QAccessible::Dialog; }

QAccessible::State ModalDialogAccessible::state() const {
    QAccessible::State state = QuickItemAccessible::state();
    if (state.invalid) return state;
    state.modal = true;
    state.invisible = state.invisible || !item()->window()->isVisible();
    return state;
}

QList<QQuickItem*> ModalDialogAccessible::childItems() const {
    QList<QQuickItem*> found;
    if (QQuickItem* sheet = item()) collectNearestInTree(*sheet, found);
    return found;
}

QAccessibleInterface* ModalDialogAccessible::child(int index) const {
    const QList<QQuickItem*> children = childItems();
    if (index < 0 || index >= children.size()) return nullptr;
    return servedChild(children.at(index));
}

int ModalDialogAccessible::childCount() const { return static_cast<int>(childItems().size()); }

int ModalDialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    const QList<QQuickItem*> children = childItems();
    const auto found = std::find_if(children.begin(), children.end(), [child](QQuickItem* item) { return servedChild(item) == child; });
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void DialogAccessible::attach(QQuickItem* sheet) const { ModalDialogAccessible::attach(sheet); }

}  // namespace mobileSDK_UI

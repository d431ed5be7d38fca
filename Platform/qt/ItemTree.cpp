#include "Platform/qt/ItemTree.h"

#include <QQuickItem>

namespace platform {
namespace {

bool isWebPage(const QQuickItem& item) { return item.inherits("QQuickWebEngineView"); }

bool visitShown(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit) {
    if (!item.isVisible()) return false;
    if (visit(item)) return true;
    if (isWebPage(item)) return false;
    for (QQuickItem* child : item.childItems()) {
        if (visitShown(*child, visit)) return true;
    }
    return false;
}

}  // namespace

void forEachShownItem(QQuickItem* root, const std::function<bool(QQuickItem&)>& visit) {
    if (root) visitShown(*root, visit);
}

// The focused item may be one of a web page's own; its parent chain leads to items of ours.
__attribute__((no_sanitize("vptr"))) bool isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == ancestor) return true;
    }
    return false;
}

__attribute__((no_sanitize("vptr"))) QQuickItem* popupOf(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) return item;
    }
    return nullptr;
}

__attribute__((no_sanitize("vptr"))) bool isInWebPage(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickWebEngineView")) return true;
    }
    return false;
}

}  // namespace platform

#include "Platform/qt/ItemTree.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace platform {
namespace {

// Whether `object` is a `className` or derives from one. A web page's own items are built without
// C++ type information, so the type is read from the meta-object, called here unchecked, never
// through QObject::inherits(), whose out-of-line copy a vptr-checking build checks.
__attribute__((no_sanitize("vptr"))) bool isA(const QObject& object, const char* className) {
    for (const QMetaObject* type = object.metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0) return true;
    }
    return false;
}

bool isWebPage(const QQuickItem& item) { return isA(item, "QQuickWebEngineView"); }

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
        if (isA(*item, "QQuickPopupItem")) return item;
    }
    return nullptr;
}

__attribute__((no_sanitize("vptr"))) QQuickItem* webPageOf(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (isWebPage(*item)) return item;
    }
    return nullptr;
}

// The item may be one of a web page's own; its parent chain leads to items of ours.
__attribute__((no_sanitize("vptr"))) QQuickItem* partOf(QQuickItem* item) {
    QQuickItem* windowRoot = item->window() ? item->window()->contentItem() : nullptr;
    QQuickItem* scope = windowRoot;
    for (QQuickItem* above = item->parentItem(); above && above != windowRoot; above = above->parentItem()) {
        if (above->isFocusScope()) scope = above;
    }
    return scope;
}

QQuickItem* firstShownWebPage(QQuickItem* root) {
    QQuickItem* page = nullptr;
    forEachShownItem(root, [&](QQuickItem& item) {
        if (isWebPage(item)) page = &item;
        return page != nullptr;
    });
    return page;
}

}  // namespace platform

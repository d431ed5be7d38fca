#pragma once

#include <functional>

class QQuickItem;

namespace platform {

// Walks of the Qt Quick item tree that the keyboard's moves share.
//
// A web page's own items are never visited: they come from the web engine's part built without
// C++ type information, so even the sanitizer's type check cannot look at them.

// Calls `visit` for `root` and every shown item below it, depth first in the order of the tree
// (the order of Tab), until `visit` returns true. Hidden parts are passed over as a whole.
void forEachShownItem(QQuickItem* root, const std::function<bool(QQuickItem&)>& visit);

// Whether `item` is `ancestor` or lies below it.
bool isWithin(const QQuickItem* item, const QQuickItem* ancestor);

// The popup (an alert, a dialog) that `item` lies in, or null.
QQuickItem* popupOf(QQuickItem* item);

// The web page that `item` is or lies in (one of the page's own items), or null.
QQuickItem* webPageOf(QQuickItem* item);

// The part of the window `item` belongs to: its outermost focus scope below the window's own
// (the flow's container, an alert), or the window's content item. Inner scopes (each Loader is
// one) hold only a piece of a part.
QQuickItem* partOf(QQuickItem* item);

// The first shown web page below `root`, or null.
QQuickItem* firstShownWebPage(QQuickItem* root);

}  // namespace platform

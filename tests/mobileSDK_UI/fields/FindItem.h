#pragma once

#include <QQuickItem>
#include <QString>

namespace mobileSDK_UI::test {

// The item of that object name at or below `root`. Repeater rows are items of their column, not
// QObject children of it, so the search follows the item tree.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

}  // namespace mobileSDK_UI::test

#include "Platform/qt/PageKeys.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace platform {
namespace {

// The page is one of the web engine's items, built without C++ type information: its parent is
// read unchecked. The items above it are ours.
__attribute__((no_sanitize("vptr"))) QQuickItem* parentOf(QQuickItem& page) { return page.parentItem(); }

}  // namespace

PageKeyWatcher* pageKeyWatcherAbove(QQuickItem& page) {
    for (QQuickItem* item = parentOf(page); item; item = item->parentItem()) {
        if (auto* watcher = dynamic_cast<PageKeyWatcher*>(item)) return watcher;
    }
    return nullptr;
}

std::unique_ptr<QKeyEvent> pageFormOf(const QKeyEvent& key) {
    if (key.type() != QEvent::KeyPress || key.key() != Qt::Key_Escape || key.text().isEmpty()) return nullptr;
    return std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                                       key.nativeModifiers(), QString(), key.isAutoRepeat(), key.count());
}

}  // namespace platform

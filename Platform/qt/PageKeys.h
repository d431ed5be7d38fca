#pragma once

#include <memory>

class QKeyEvent;
class QQuickItem;

namespace platform {

// How a key goes on to a web page that has the keyboard's focus, once whoever holds the page's
// keys lets it go.

// An item that shows web pages within it and acts on each key as it goes to the focused page
// (it tells assistive technology what the key moves, say). The key goes on as it is.
class PageKeyWatcher {
public:
    // `key`, a press, is about to reach `page`, which has the keyboard's focus.
    virtual void keyGiven(QQuickItem& page, const QKeyEvent& key) = 0;

protected:
    ~PageKeyWatcher() = default;
};

// The nearest item above `page` that watches the keys given to it, or null.
PageKeyWatcher* pageKeyWatcherAbove(QQuickItem& page);

// `key` as the page is to get it, when it differs: Escape pressed, without its text. The engine
// hands a key with text to the page as a character too, and Escape's character always counts as
// used there, so the page would never give Escape back, even one it leaves alone; without its
// text the page still sees Escape, and gives back only what it did not use.
std::unique_ptr<QKeyEvent> pageFormOf(const QKeyEvent& key);

}  // namespace platform

#pragma once

#include <functional>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QQuickWindow>

#include "tests/support/qt/FlowDriver.h"

namespace zelvo::test {

// Waits until a listener over AT-SPI (focus-events.py, which prints "marker" when a window
// changes its name) has heard every event this process sent so far: `window` sends a mark after
// them over the same connection, and `marksHeard` counts the marks the listener printed. Qt sends
// nothing until it has learnt from the registry that someone listens, so a mark that goes unheard
// for a while is sent again. False only when no mark is heard within the bound a test waits.
inline bool listenerCaughtUp(QQuickWindow& window, const std::function<int()>& marksHeard) {
    const int before = marksHeard();
    return waitFor([&] {
        QAccessibleEvent mark(&window, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&mark);
        return waitFor([&] { return marksHeard() > before; }, 3'000);
    });
}

// Waits until this process has learnt that a screen reader runs, as an application started on a
// desktop where one runs already learns it in its first turns of the event loop, before its
// window shows. False only when it never learns it within the bound a test waits.
inline bool screenReaderKnown() {
    return waitFor([] { return QAccessible::isActive(); });
}

}  // namespace zelvo::test

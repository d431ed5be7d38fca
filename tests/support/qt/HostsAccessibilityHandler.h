#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QObject>

namespace zelvo::test {

// One event as a host's accessibility handler was given it: the event itself, its kind, and
// whether it named a plain object (as the web engine's nodes have, and only they) or one of the
// application's own (a window, an item).
struct HandledEvent {
    const QAccessibleEvent* event;
    QAccessible::Event type;
    bool ofAPlainObject;
};

// A host's own handler of Qt's accessibility updates, installed while it lives, as a host installs
// one: it keeps every event it is given, then passes it on to the handler it found in place or,
// where there was none, where Qt sends events then (its AT-SPI bridge, reached with no handler in
// place). Taken out, it puts back the handler it found. An event it is given again while it
// hands that event on is counted, and goes no further: the chain would go round forever.
template <int Host>
class HostsHandler {
public:
    HostsHandler() {
        handled.clear();
        givenAgain = 0;
        found = QAccessible::installUpdateHandler(&handle);
    }
    ~HostsHandler() { remove(); }
    HostsHandler(const HostsHandler&) = delete;
    HostsHandler& operator=(const HostsHandler&) = delete;

    // Installed once more, as a host does to make sure that its handler is in place: what Qt hands
    // back becomes its next, unless that is itself.
    void installAgain() {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&handle);
        if (previous != &handle) found = previous;
        installed_ = true;
    }

    void remove() {
        if (std::exchange(installed_, false)) QAccessible::installUpdateHandler(found);
    }

    // The object of an engine's node is read unchecked, as the engine's items are.
    __attribute__((no_sanitize("vptr"))) static void handle(QAccessibleEvent* event) {
        if (std::find(handing.begin(), handing.end(), event) != handing.end()) {
            ++givenAgain;
            return;
        }
        const QObject* object = event->object();
        handled.push_back({event, event->type(), object && object->metaObject() == &QObject::staticMetaObject});
        handing.push_back(event);
        if (found) {
            found(event);
        } else {
            const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(nullptr);
            QAccessible::updateAccessibility(event);
            QAccessible::installUpdateHandler(inPlace);
        }
        handing.pop_back();
    }

    static inline std::vector<HandledEvent> handled;
    static inline int givenAgain = 0;
    static inline QAccessible::UpdateHandler found = nullptr;
    static inline std::vector<const QAccessibleEvent*> handing;

private:
    bool installed_ = true;
};

inline QAccessible::UpdateHandler handlerInPlace() {
    const QAccessible::UpdateHandler inPlace = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(inPlace);
    return inPlace;
}

}  // namespace zelvo::test

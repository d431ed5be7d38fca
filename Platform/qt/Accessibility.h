#pragma once

#include <QPointer>
#include <vector>

class QObject;
class QQuickItem;
class QString;

namespace platform {

// Tells assistive technology that the content changed, as a phone OS's accessibility
// notifications do.
//
// A new screen appeared: keyboard focus moves into `newScreen`, to its first input, else to its
// title (a heading, or an item marked focusable that is no Tab stop), else to its first Tab stop. A screen reader speaks what takes focus, so this is
// how the change is heard. It happens once the event loop has settled the screen's parts; while
// an alert holds the focus, the screen's item only becomes the one focused when the alert gives
// the focus back.
void announceScreenChanged(QObject* newScreen);
void announceLayoutChanged(QObject* changed);
// A web page (`page`, a web view) shown in `screen` focused a control of its own, as it loaded
// (`autofocus`) or later: the keyboard focus moves into the page, which keeps that control focused, so what
// is typed reaches it and a screen reader hears it. Only while the focus is still where the
// screen's arrival placed it: a customer who moved it (to Close, say), or an alert that holds it,
// keeps it.
void followPageFocus(QObject* screen, QObject* page);
// The accessible name of `screen`'s title (as above), or an empty text when it shows none.
QString screenTitle(QObject* screen);

// While it lives, `shown` is the only part of its window offered to assistive technology, as a
// phone's modal view hides what lies behind it: every other item of the window that assistive
// technology meets is left out (Qt Quick's popups stay, the flow's alerts are there). Each comes
// back as it was when this ends; items made meanwhile are not touched.
class ModalForAssistiveTechnology {
public:
    explicit ModalForAssistiveTechnology(QQuickItem& shown);
    ~ModalForAssistiveTechnology();
    ModalForAssistiveTechnology(const ModalForAssistiveTechnology&) = delete;
    ModalForAssistiveTechnology& operator=(const ModalForAssistiveTechnology&) = delete;

private:
    // The `Accessible` properties of the items left out.
    std::vector<QPointer<QObject>> leftOut_;
};

}  // namespace platform

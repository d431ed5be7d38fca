#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>
#include <QQuickItem>

#include "Platform/qt/PageKeys.h"

class QKeyEvent;
class QPropertyAnimation;

namespace platform {
class ModalForAssistiveTechnology;
class WebPageNarrator;
}

namespace zelvoSDK {

// Shows a flow's root view over the whole of the presenter's window, on a clear background,
// above everything the host has there. It fades in when shown (a cross-dissolve) and fades out
// when dismissed; the root view inside decides how its own sheet looks.
//
// It is modal for the keyboard: while shown it holds the window's keyboard focus (or the flow's
// own alert does), Tab and Shift+Tab go round its own controls only, and no key or shortcut
// reaches the host's items. Inside a web page Tab is the page's; Tab past the page's last control
// (Shift+Tab before its first) goes on to the flow's own next (previous) control. Dismissed, it gives the focus back to the item that had it before.
// The same holds for assistive technology: while shown, the host's items are not offered to it;
// within a web page it hears the control that Tab reaches (a list with its choice) and the choice
// that a key makes.
class ContainerView final : public QQuickItem, public platform::PageKeyWatcher {
public:
    // Takes the root view; follows the size of `window`'s content.
    ContainerView(QQuickWindow& window, std::unique_ptr<QQuickItem> rootView,
                  std::chrono::milliseconds transition);
    ~ContainerView() override;

    // Fades out, then calls `done` from the event loop and deletes itself later. A second call
    // is ignored.
    void dismiss(std::function<void()> done);
    // For a window that no longer shows: hides at once, with no fade, and deletes itself later.
    // A fade under way stops; the end it was to report has been reported by then.
    void removeAtOnce();

    QQuickItem* rootView() const { return rootView_; }

    void keyGiven(QQuickItem& page, const QKeyEvent& key) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void followWindowSize();
    // Whether keyboard focus on `item` stays within the flow: on the container or in an alert.
    bool holdsFocus(QQuickItem* item) const;
    void keepFocus();
    void giveFocusBack();
    // Leaves the keyboard to the host again; true the first time.
    bool stopHoldingTheKeyboard();
    // A key for `page`, which has the focus: whether it was sent on in another form instead.
    bool passToPage(QQuickItem& page, const QKeyEvent& key);
    // Moves focus from `from` to the next (or previous) Tab stop of its part, round its end.
    void moveFocus(QQuickItem* from, bool forward);

    QPointer<QQuickItem> rootView_;
    std::chrono::milliseconds transition_;
    QPointer<QPropertyAnimation> fade_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> focusBefore_;
    // Whether the focus was last in a web page of the flow, and the way the last Tab there went.
    // (The page's own items are not held: they carry no type information to check them by.)
    bool focusWasInPage_ = false;
    bool pageTabForward_ = true;
    std::unique_ptr<platform::ModalForAssistiveTechnology> modal_;
    // What the web engine leaves untold of a page's focus and lists, as keys move them.
    platform::WebPageNarrator* narrator_ = nullptr;
    bool dismissing_ = false;
};

}  // namespace zelvoSDK

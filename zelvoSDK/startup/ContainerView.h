#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>
#include <QQuickItem>

class QPropertyAnimation;

namespace zelvoSDK {

// Shows a flow's root view over the whole of the presenter's window, on a clear background,
// above everything the host has there. It fades in when shown (a cross-dissolve) and fades out
// when dismissed; the root view inside decides how its own sheet looks.
//
// It is modal for the keyboard: while shown it holds the window's keyboard focus (or the flow's
// own alert does), Tab and Shift+Tab go round its own controls only, and no key or shortcut
// reaches the host's items. Dismissed, it gives the focus back to the item that had it before.
class ContainerView final : public QQuickItem {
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
    // Moves focus to the next (or previous) Tab stop of the part that has it, round its end.
    void moveFocus(bool forward);

    QPointer<QQuickItem> rootView_;
    std::chrono::milliseconds transition_;
    QPointer<QPropertyAnimation> fade_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> focusBefore_;
    bool dismissing_ = false;
};

}  // namespace zelvoSDK

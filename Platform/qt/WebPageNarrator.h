#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QQuickItem;

namespace platform {

// Tells assistive technology what the web engine (QtWebEngine 6.4) leaves untold of a page that
// has the keyboard's focus, so that a screen reader hears the page's controls as it hears ours:
// - Given the focus by Tab (Shift+Tab), the page focuses its first (last) control, yet the
//   engine's last focus event names the document, whose name is then all that is heard: the
//   engine passes on the renderer's focus notices as they come, and the last one is stale. The
//   control that the engine's own tree holds focused is told once more, last; also when it is
//   the one the page had focused itself before the focus came in.
// - A list (a <select>) whose choice a key changes sends no event at all. The new choice is told
//   as the focus of its option, which names it.
// - A list that Tab reaches is told by its name alone: its choice is told after it, as above.
// Each waits a moment for the engine's tree to take the change in (the page runs in a process of
// its own), and only while assistive technology listens.
class WebPageNarrator final : public QObject {
public:
    explicit WebPageNarrator(QObject* parent = nullptr);

    // The keyboard's focus has just been given to `page` by Tab or Shift+Tab.
    void focusEntered(QQuickItem* page);
    // A key is about to reach `page`, which has the keyboard's focus; `tab` for Tab or Shift+Tab,
    // with which the page moves its own focus.
    void keyGiven(QQuickItem* page, bool tab);

private:
    void watch(QQuickItem* page);
    void look();

    QTimer looks_;
    int looksLeft_ = 0;
    QPointer<QQuickItem> page_;
    // Entered by Tab: what the page's tree had focused as the focus came in, until the tree has
    // moved it to a control.
    bool entering_ = false;
    QAccessible::Id focusedAtEntry_ = 0;
    int looksAtTheEntry_ = 0;
    // Tab within the page: what its tree had focused as the key came, until the tree has moved it.
    bool tabbing_ = false;
    QAccessible::Id focusedAtTab_ = 0;
    // A key given to a list: the list, and the choice last told or seen.
    QAccessible::Id list_ = 0;
    QString choice_;
};

}  // namespace platform

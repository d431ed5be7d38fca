#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace mobileSDK_UI {

// The keyboard's moves that the SDK's controls share, for QML: `KeyboardFocus.moveOnFrom(input)`.
// Controls find each other by what they are (inputs, a screen's main action, the control that
// closes a screen), so no screen handles keys of its own.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The item with keyboard focus in `anyItem`'s window, or null.
    Q_INVOKABLE QQuickItem* focusedItem(QQuickItem* anyItem) const;
    // Focuses the button made for `index` among `row`'s children (a Repeater's delegates).
    Q_INVOKABLE void focusDefaultButton(QQuickItem* row, int index) const;
    // Whether `item` and `other` lie in the same part of the window (the flow, an alert).
    Q_INVOKABLE bool inSamePart(QQuickItem* item, QQuickItem* other) const;
    // What to give the focus back to once a part that took it (an alert) goes: the item with
    // keyboard focus in `anyItem`'s window, or the web page that item lies in, whose own items the
    // engine replaces as the page's document moves to another renderer.
    Q_INVOKABLE QQuickItem* focusToGiveBack(QQuickItem* anyItem) const;
    // Gives focus back to `item`, when it is still shown.
    Q_INVOKABLE void giveBack(QQuickItem* item) const;
    // Return in `input`: focuses the next input of its part of the window; after the last one it
    // presses the main action that follows (when that is enabled). False when neither follows.
    Q_INVOKABLE bool moveOnFrom(QQuickItem* input) const;
    // The form of `item`'s part of the window cannot go on: its first input to correct shows
    // why and takes the focus. False when no input needs correcting.
    Q_INVOKABLE bool focusFirstToCorrect(QQuickItem* item) const;
    // Presses `screen`'s first shown main action (a disabled one leads to what must be corrected).
    // False when it has none.
    Q_INVOKABLE bool pressMainAction(QQuickItem* screen) const;
    // Escape on `screen`: presses its first shown, enabled control that closes it. False when
    // it has none.
    Q_INVOKABLE bool pressCloseControl(QQuickItem* screen) const;
    // A key press that `item` was given and did not use (a web page hands back the keys its page
    // left alone) goes on to `item`'s ancestors, nearest first, as Qt passes on a key that the
    // focused item does not take. True when one of them took it.
    Q_INVOKABLE bool passOnKey(QQuickItem* item, int key, int modifiers, const QString& text) const;
    // Scrolls `flickable` so that `item`, when it lies in its content, is in view; nothing while
    // the flickable has no height yet.
    Q_INVOKABLE void scrollIntoView(QQuickItem* flickable, QQuickItem* item) const;
};

}  // namespace mobileSDK_UI

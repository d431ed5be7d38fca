import QtQuick
import mobileSDK_UI

// Something a screen reader should say that focus does not bring: a notification that shows
// with its message. Qt 6.4 has no announcement of its own, and its name, description and
// expanded-state changes reach the screen reader without their new value; a notification
// that shows is spoken. It shows from the event loop, after a focus move that caused it has
// been spoken, so neither cuts the other off, and hides again at once (the screen reader reads
// its words when it gets to the event). It takes no room and draws nothing.
Item {
    id: notice

    property string message
    // When set, the notice is spoken only while the keyboard focus is in the same part of the
    // window as this item: a message is not spoken over an alert that took the focus.
    property Item heardWith: null

    function tell(text) {
        notice.visible = false;
        notice.message = text;
        Qt.callLater(notice.show);
    }
    function show() {
        notice.visible = notice.message.length > 0
                && (notice.heardWith === null
                    || KeyboardFocus.inSamePart(notice.heardWith, KeyboardFocus.focusedItem(notice)));
        // Shown for a moment only: a notification that stays is spoken again each time a part
        // around it shows (a row that folds), by then without its words.
        if (notice.visible)
            Qt.callLater(notice.withdraw);
    }
    function withdraw() {
        notice.visible = false;
    }

    width: 0
    height: 0
    visible: false
    // Until it has a message it is no notification, so it is never spoken empty (a screen reader
    // reads the role when it gets to the event, after the item was made).
    Accessible.role: notice.message.length > 0 ? Accessible.Notification : Accessible.NoRole
    Accessible.name: notice.message
    Accessible.ignored: notice.message.length === 0
}

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import mobileSDK_UI

// An alert of the SDK: a bold title, an optional message and a row of buttons, centred over the
// whole window on Qt's popup layer with the theme's dim behind it, wherever it is declared (a
// form in a list row included). Its parts are named after the alert: "<name>Title",
// "<name>Message", "<name>Buttons", "<name>Button<index>".
// It keeps the keyboard while open: focus moves to its default button as it opens, Tab and the
// arrows stay among its buttons, Escape presses its cancel button (with none, it closes the alert when the
// close policy allows), and focus goes back where it was when it closes.
// When another alert's content takes its place while it is open (`contentReplaced()`), it
// ignores presses for a moment from the frame that shows the new content, however late a busy
// machine draws it, since they were meant for the alert before: until then its buttons look
// unavailable and say so to assistive technology. An alert that comes without the
// customer's doing (`arrivesUnasked`) ignores presses for that moment as it opens, unseen and
// untold: a click or tap on its way was meant for what it covers (keys on their way are held for
// what they were pressed on before they reach it), and its buttons are ready by the time anyone
// could tell. It focuses its new default button and
// shows a notice of its title: a screen reader says an alert's title and message as it opens,
// and with a notice in it, but not as the focus moves within it.
// On the template rather than a style's dialog: a style's dialog makes its own title, button box,
// background and dims for every alert, though each of them is replaced here.
T.Dialog {
    id: alert

    property string message
    // [{text, isCancel, isDestructive}]; a cancel button is drawn plain, the others bold, a
    // destructive one in the error colour.
    property var buttons: []
    // The button focused on opening: the first that neither cancels nor destroys, else the
    // cancel button, else the first.
    readonly property int defaultButtonIndex: {
        let cancel = -1;
        for (let i = 0; i < alert.buttons.length; ++i) {
            const button = alert.buttons[i];
            if (!button.isCancel && !button.isDestructive)
                return i;
            if (button.isCancel && cancel < 0)
                cancel = i;
        }
        return cancel >= 0 ? cancel : 0;
    }
    readonly property int cancelButtonIndex: {
        for (let i = 0; i < alert.buttons.length; ++i) {
            if (alert.buttons[i].isCancel)
                return i;
        }
        return -1;
    }
    // What had the focus before the alert took it.
    property Item focusBefore: null
    // Opens as another alert's content would take its place: presses wait a moment.
    property bool arrivesUnasked: false
    // Every message it may say while open (none: only its own): the message keeps room for the
    // longest, so that the alert keeps its size and place as its words change, and its buttons
    // stay where the customer aims at them.
    property var messageRoom: []
    readonly property real messageRoomHeight: {
        let tallest = 0;
        for (let i = 0; i < messageRoomTexts.count; ++i) {
            const text = messageRoomTexts.itemAt(i);
            if (text)
                tallest = Math.max(tallest, text.implicitHeight);
        }
        return tallest;
    }
    // False after `contentReplaced()` until a moment after the frame that shows it, and for a
    // moment after an unasked alert opens.
    readonly property bool takesPresses: !changeShown.waiting && !pressHold.running && !openingHold.running
    // The buttons look and say they are not available yet.
    readonly property bool showsHold: changeShown.waiting || pressHold.running
    // A press already on its way when the alert changed lands within about half a second: that
    // is how long a person takes to see a change and stop a click or a key. Reading the new
    // alert takes longer, so no deliberate press is lost.
    readonly property int pressHoldMs: 500

    signal buttonPressed(int index)

    function contentReplaced() {
        pressHold.stop();
        changeShown.wait();
        // Once the new buttons are made; the notice is told after the button has been spoken. A
        // screen reader says the alert's title and message as the notice's context, so the notice
        // itself says the title alone.
        // An alert that has closed meanwhile keeps its hands off the focus.
        Qt.callLater(() => {
            if (alert.opened)
                KeyboardFocus.focusDefaultButton(buttonRow, alert.defaultButtonIndex);
        });
        replacementNotice.tell(alert.title);
    }

    // Focuses the button `step` places after the focused one (before it when negative), round the
    // row; false when no button has the focus.
    function focusButtonBeside(step) {
        const count = alert.buttons.length;
        let focused = -1;
        for (let i = 0; i < buttonRow.children.length; ++i) {
            if (buttonRow.children[i].activeFocusOnTab && buttonRow.children[i].activeFocus)
                focused = buttonRow.children[i].index;
        }
        if (focused < 0)
            return false;
        for (let i = 0; i < buttonRow.children.length; ++i) {
            const child = buttonRow.children[i];
            if (child.activeFocusOnTab && child.index === (focused + step + count) % count)
                child.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason);
        }
        return true;
    }

    function press(index) {
        if (alert.takesPresses)
            alert.buttonPressed(index);
    }

    // The moment counts from when the customer can see the new content.
    FrameShown {
        id: changeShown

        item: alert.contentItem
        onShown: pressHold.restart()
    }
    // How far the moment after a change has run, from 0 to 1. It is an animation of a value, not
    // a pause, so that it runs on Qt's animation clock, which tests drive: a pause that runs alone
    // runs on a timer of the system's instead (measured).
    property real pressHoldRun: 1
    NumberAnimation {
        id: pressHold

        target: alert
        property: "pressHoldRun"
        from: 0
        to: 1
        duration: alert.pressHoldMs
    }
    PauseAnimation {
        id: openingHold

        duration: alert.pressHoldMs
    }

    // The sizes the styles' dialogs take: the largest of the parts.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    anchors.centerIn: Overlay.overlay
    width: Overlay.overlay ? Math.min(Overlay.overlay.width - 2 * Theme.largeSpacing, 360) : 360
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    onAboutToShow: {
        changeShown.stop();
        pressHold.stop();
        openingHold.stop();
        alert.focusBefore = KeyboardFocus.focusToGiveBack(alert.parent);
    }
    onOpened: {
        if (alert.arrivesUnasked)
            openingHold.restart();
        KeyboardFocus.focusDefaultButton(buttonRow, alert.defaultButtonIndex);
    }
    onClosed: {
        KeyboardFocus.giveBack(alert.focusBefore);
        alert.focusBefore = null;
    }
    // A question without a message sits close to its buttons.
    padding: Theme.middleSpacing
    topPadding: alert.message.length > 0 ? Theme.smallSpacing : 0
    bottomPadding: alert.message.length > 0 ? Theme.smallSpacing : 0

    Overlay.modal: Rectangle {
        color: Theme.sheetDimming
    }
    // The outline sets the box off from the dim, which a dark box barely differs from.
    background: Rectangle {
        color: Theme.sheetBackground
        radius: Theme.buttonCornerRadius
        border.color: Theme.inputBorder
        border.width: Theme.borderWidth
    }
    header: Text {
        objectName: alert.objectName + "Title"
        // A page's host in the title breaks only at its dots, never inside a name.
        text: Texts.breakingOnlyAtDots(alert.title, font, width - leftPadding - rightPadding)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.middleFont
        font.bold: true
        color: Theme.primaryText
        topPadding: Theme.middleSpacing
        leftPadding: Theme.middleSpacing
        rightPadding: Theme.middleSpacing
        Accessible.role: Accessible.Heading
        Accessible.name: alert.title
    }
    // A column takes no room while the alert has no message.
    contentItem: Column {
        AccessibleNotice {
            id: replacementNotice

            objectName: alert.objectName + "Notice"
        }
        Text {
            objectName: alert.objectName + "Message"
            width: parent.width
            height: Math.max(implicitHeight, alert.messageRoomHeight)
            visible: alert.message.length > 0
            text: alert.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.smallFont
            color: Theme.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // Measured, never shown.
        Repeater {
            id: messageRoomTexts

            model: alert.messageRoom

            Text {
                required property string modelData

                width: parent.width
                visible: false
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.smallFont
            }
        }
    }
    // Side by side while every button's words fit its share with room to spare at both ends;
    // else one above the other, each as wide as the alert, so no button's words are cut or crowd
    // its edge. The buttons of one alert are drawn in one type size: none shrinks beside another.
    readonly property real buttonShare: (alert.width - 2 * Theme.middleSpacing
                                         - (alert.buttons.length - 1) * Theme.smallSpacing) / Math.max(alert.buttons.length, 1)
    readonly property real buttonTextInset: Theme.smallSpacing
    readonly property bool stacksButtons: {
        for (let i = 0; i < alert.buttons.length; ++i) {
            if (buttonFont.advanceWidth(alert.buttons[i].text) + 2 * alert.buttonTextInset > alert.buttonShare)
                return true;
        }
        return false;
    }

    FontMetrics {
        id: buttonFont

        font.pixelSize: Theme.middleFont
        font.bold: true
    }

    footer: Grid {
        id: buttonRow

        objectName: alert.objectName + "Buttons"
        columns: alert.stacksButtons ? 1 : Math.max(alert.buttons.length, 1)
        spacing: Theme.smallSpacing
        padding: Theme.middleSpacing
        layoutDirection: Qt.LeftToRight
        // Arrows move among the buttons as Tab and Shift+Tab do, round from the last to the first.
        Keys.onPressed: event => {
            const step = event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1
                       : event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1 : 0;
            event.accepted = step !== 0 && event.modifiers === Qt.NoModifier && alert.focusButtonBeside(step);
        }
        Keys.onEscapePressed: event => {
            if (alert.cancelButtonIndex >= 0)
                alert.press(alert.cancelButtonIndex);
            else if (alert.closePolicy & Popup.CloseOnEscape)
                alert.close();
        }

        Repeater {
            id: buttonRepeater

            model: alert.buttons

            SdkButton {
                required property var modelData
                required property int index

                objectName: alert.objectName + "Button" + index
                // The text is drawn by the content item; the button itself carries it for screen readers.
                Accessible.name: modelData.text
                Accessible.description: alert.showsHold ? qsTr("Not available yet") : ""
                width: alert.stacksButtons ? alert.width - 2 * Theme.middleSpacing : alert.buttonShare
                height: Math.max(Theme.textFieldHeight, buttonText.implicitHeight + 2 * Theme.smallSpacing)
                contentItem: Text {
                    id: buttonText

                    text: modelData.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: alert.buttonTextInset
                    rightPadding: alert.buttonTextInset
                    // Words wider than even a whole row go on more lines.
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.middleFont
                    font.bold: !modelData.isCancel
                    color: alert.showsHold ? Theme.inputDisabledText
                         : modelData.isDestructive ? Theme.errorTitle : Theme.primaryText
                }
                background: Rectangle {
                    color: parent && parent.down && !alert.showsHold ? Theme.methodCellBackground : "transparent"
                    border.color: alert.showsHold ? Theme.inputBorderDisabled : Theme.methodCellBorder
                    border.width: Theme.borderWidth
                    radius: Theme.buttonCornerRadius
                }
                onClicked: alert.press(index)
            }
        }
    }
}

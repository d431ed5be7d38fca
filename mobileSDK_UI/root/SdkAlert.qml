import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import mobileSDK_UI

// An alert of the SDK: a bold title, an optional message and a row of buttons, centred over the
// whole window on Qt's popup layer with the theme's dim behind it, wherever it is declared (a
// form in a list row included). Its parts are named after the alert: "<name>Title",
// "<name>Message", "<name>Buttons", "<name>Button<index>".
Dialog {
    id: alert

    property string message
    // [{text, isCancel, isDestructive}]; a cancel button is drawn plain, the others bold, a
    // destructive one in the error colour.
    property var buttons: []

    signal buttonPressed(int index)

    anchors.centerIn: Overlay.overlay
    width: Overlay.overlay ? Math.min(Overlay.overlay.width - 2 * Theme.largeSpacing, 360) : 360
    modal: true
    closePolicy: Popup.NoAutoClose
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
        text: alert.title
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
        Accessible.name: text
    }
    // A column takes no room while the alert has no message.
    contentItem: Column {
        Text {
            objectName: alert.objectName + "Message"
            width: parent.width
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
    }
    footer: Row {
        objectName: alert.objectName + "Buttons"
        spacing: Theme.smallSpacing
        padding: Theme.middleSpacing
        layoutDirection: Qt.LeftToRight

        Repeater {
            id: buttonRepeater

            model: alert.buttons

            Button {
                required property var modelData
                required property int index

                objectName: alert.objectName + "Button" + index
                // The text is drawn by the content item; the button itself carries it for screen readers.
                Accessible.name: modelData.text
                width: (alert.width - 2 * Theme.middleSpacing
                        - (buttonRepeater.count - 1) * Theme.smallSpacing) / Math.max(buttonRepeater.count, 1)
                height: Theme.textFieldHeight
                contentItem: Text {
                    text: modelData.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A button's words shrink a little before they would be cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.smallFont
                    elide: Text.ElideRight
                    font.pixelSize: Theme.middleFont
                    font.bold: !modelData.isCancel
                    color: modelData.isDestructive ? Theme.errorTitle : Theme.primaryText
                }
                background: Rectangle {
                    color: parent.down ? Theme.methodCellBackground : "transparent"
                    border.color: Theme.methodCellBorder
                    border.width: Theme.borderWidth
                    radius: Theme.buttonCornerRadius
                }
                onClicked: alert.buttonPressed(index)
            }
        }
    }
}

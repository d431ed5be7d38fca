import QtQuick
import QtQuick.Controls
import mobileSDK_UI

// The hidden security-code input; the info button (when shown) and the accessibility action
// open an alert that explains the code.
CustomTextField {
    id: root

    property bool withInfoButton: true
    property bool showAbout: false

    accessory: root.withInfoButton ? infoButton : null
    Accessible.onPressAction: root.showAbout = true

    Component {
        id: infoButton

        // The info mark drawn in the scheme's tint (Qt 6.4 has no colour overlay for images).
        Rectangle {
            objectName: "infoButton"
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.color: Theme.cvvInfoTint
            border.width: 1.5

            Text {
                anchors.centerIn: parent
                text: "i"
                color: Theme.cvvInfoTint
                font.pixelSize: Theme.smallFont
                font.bold: true
            }

            TapHandler {
                onTapped: root.showAbout = true
            }
        }
    }

    Popup {
        id: aboutCvv

        objectName: "aboutCvv"
        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: 300
        modal: true
        padding: Theme.middleSpacing
        visible: root.showAbout
        onClosed: root.showAbout = false

        contentItem: Column {
            spacing: Theme.smallSpacing

            Text {
                objectName: "aboutCvvTitle"
                width: 268
                text: Texts.getString("title_about_cvv")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.bold: true
            }
            Text {
                width: 268
                text: Texts.getString("message_about_cvv")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Button {
                objectName: "aboutCvvOk"
                anchors.right: parent.right
                text: Texts.getString("button_ok")
                onClicked: root.showAbout = false
            }
        }
    }
}

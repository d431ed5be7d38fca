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
    accessibilityActionName: Texts.getString("title_about_cvv")
    onAccessibilityActionTriggered: root.showAbout = true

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

    SdkAlert {
        id: aboutCvv

        objectName: "aboutCvv"
        closePolicy: Popup.CloseOnEscape
        visible: root.showAbout
        title: Texts.getString("title_about_cvv")
        message: Texts.getString("message_about_cvv")
        buttons: [{ "text": Texts.getString("button_ok") }]
        onButtonPressed: root.showAbout = false
        onClosed: root.showAbout = false
    }
}

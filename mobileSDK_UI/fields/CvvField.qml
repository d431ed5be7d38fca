import QtQuick
import mobileSDK_UI

// The hidden security-code input; the info button, when shown, asks to explain the code.
CustomTextField {
    id: root

    property bool withInfoButton: true

    signal aboutRequested()

    accessory: root.withInfoButton ? infoButton : null
    Accessible.onPressAction: root.aboutRequested()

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
                onTapped: root.aboutRequested()
            }
        }
    }
}

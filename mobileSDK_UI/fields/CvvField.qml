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

        Image {
            objectName: "infoButton"
            source: Theme.sdkImage("infoButton", Theme.isDark)
            width: 20
            height: 20

            TapHandler {
                onTapped: root.aboutRequested()
            }
        }
    }
}

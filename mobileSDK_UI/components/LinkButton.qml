import QtQuick
import mobileSDK_UI

// An underlined text that acts as a button.
SdkText {
    id: link

    property real fontSize: Theme.middleFont
    property color foregroundColor: Theme.linkText

    signal tapped

    color: foregroundColor
    font.pixelSize: fontSize
    font.underline: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: link.tapped()

    TapHandler {
        onTapped: link.tapped()
    }
}

import QtQuick
import mobileSDK_UI

// An underlined text that acts as a button.
SdkButton {
    id: link

    property real fontSize: Theme.middleFont
    property color foregroundColor: Theme.linkText

    signal tapped

    focusRingMargin: 2
    focusRingRadius: 2
    Accessible.name: link.text
    onClicked: link.tapped()

    contentItem: SdkText {
        text: link.text
        color: link.foregroundColor
        font.pixelSize: link.fontSize
        font.underline: true
    }
}

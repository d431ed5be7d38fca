import QtQuick
import mobileSDK_UI

// The "i" in a ring beside a field, in `foregroundColor`; the whole square is pressable.
SdkButton {
    id: button

    property color foregroundColor: Theme.cvvInfoTint

    signal tapped

    implicitWidth: 20
    implicitHeight: 20
    focusRingMargin: 2
    focusRingRadius: width / 2 + 2
    onClicked: button.tapped()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: button.foregroundColor
        antialiasing: true
    }
    Text {
        anchors.centerIn: parent
        text: "i"
        textFormat: Text.PlainText
        color: button.foregroundColor
        font.pixelSize: button.height * 0.65
        font.bold: true
    }
}

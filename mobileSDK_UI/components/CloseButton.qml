import QtQuick
import mobileSDK_UI

// The close control of a screen header: a cross in `foregroundColor`. Its accessible name is
// "Close" whatever the picture; Escape presses it.
SdkButton {
    id: button

    property color foregroundColor: Theme.closeButtonTint

    signal tapped

    implicitWidth: 24
    implicitHeight: 24
    closesScreen: true
    focusRingMargin: 2
    focusRingRadius: 4
    Accessible.name: qsTr("Close")
    onClicked: button.tapped()

    Repeater {
        model: [45, -45]
        delegate: Rectangle {
            required property int modelData
            anchors.centerIn: parent
            width: button.width * 0.75
            height: 2
            radius: 1
            antialiasing: true
            rotation: modelData
            color: button.foregroundColor
        }
    }
}

import QtQuick
import mobileSDK_UI

// The close control of a screen header: a cross in `foregroundColor`. Its accessible name is
// "Close" whatever the picture.
Item {
    id: button

    property color foregroundColor: Theme.closeButtonTint

    signal tapped

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: button.tapped()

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
    TapHandler {
        onTapped: button.tapped()
    }
}

import QtQuick
import mobileSDK_UI

// A toggle drawn as a check box followed by its label; a tap on either, Space or Return flips
// `checked`.
SdkButton {
    id: checkBox

    // The widest it may be: its label wraps within that. Without it, the label takes one line.
    property real maximumWidth: Infinity

    checkable: true
    focusRingRadius: 4
    Accessible.role: Accessible.CheckBox
    Accessible.name: checkBox.text
    Accessible.checkable: true
    Accessible.checked: checkBox.checked

    contentItem: Row {
        spacing: Theme.formSmallSpacing

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                objectName: "box"
                anchors.fill: parent
                radius: 2.7
                antialiasing: true
                color: checkBox.checked ? Theme.checkboxChecked : Theme.checkboxBackground
                border.width: checkBox.checked ? 0 : 1.5
                border.color: Theme.checkboxBorder
            }
            Text {
                objectName: "checkmark"
                anchors.centerIn: parent
                visible: checkBox.checked
                text: "\u2713"
                textFormat: Text.PlainText
                color: Theme.checkboxCheckmark
                font.pixelSize: 13
                font.bold: true
            }
        }
        SdkText {
            objectName: "checkBoxLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, checkBox.maximumWidth - 20 - parent.spacing))
            wrapMode: Text.Wrap
            text: checkBox.text
            color: Theme.primaryText
            font.pixelSize: Theme.middleFont
        }
    }
}

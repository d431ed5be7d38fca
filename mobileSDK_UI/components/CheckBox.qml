import QtQuick
import mobileSDK_UI

// A toggle drawn as a check box followed by its label; a tap on either flips `checked`.
Row {
    id: checkBox

    property bool checked: false
    property string text

    spacing: Theme.formSmallSpacing

    Item {
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.CheckBox
        Accessible.name: checkBox.text
        Accessible.checked: checkBox.checked
        Accessible.onToggleAction: checkBox.checked = !checkBox.checked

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
        anchors.verticalCenter: parent.verticalCenter
        text: checkBox.text
        color: Theme.primaryText
        font.pixelSize: Theme.middleFont
    }
    TapHandler {
        onTapped: checkBox.checked = !checkBox.checked
    }
}

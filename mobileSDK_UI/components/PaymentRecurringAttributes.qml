import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// One recurring-payment term on the info card: its label, and its value at the trailing edge.
RowLayout {
    property string labelText
    property string descriptionText

    // Read as one line, the way the result table's rows are.
    Accessible.role: Accessible.StaticText
    Accessible.name: labelText + ": " + descriptionText

    SdkText {
        text: parent.labelText
        color: Theme.infoCardText
        font.pixelSize: Theme.smallFont
    }
    Item {
        Layout.fillWidth: true
    }
    SdkText {
        text: parent.descriptionText
        color: Theme.infoCardText
        font.pixelSize: Theme.smallFont
    }
}

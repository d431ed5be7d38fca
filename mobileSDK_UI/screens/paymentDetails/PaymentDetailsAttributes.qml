import QtQuick
import mobileSDK_UI

// One payment detail: its title over its value; a value marked as copyable is bold.
Column {
    id: attribute

    property string labelText
    property string descriptionText
    property bool canCopy: false

    spacing: Theme.tinySpacing

    SdkText {
        objectName: "detailLabel"
        width: attribute.width
        text: attribute.labelText
        wrapMode: Text.Wrap
        color: Theme.infoCardSecondaryText
        font.pixelSize: Theme.tinyFont
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    SdkText {
        objectName: "detailValue"
        width: attribute.width
        text: attribute.descriptionText
        wrapMode: Text.Wrap
        maximumLineCount: 8
        elide: Text.ElideRight
        color: Theme.infoCardText
        font.pixelSize: Theme.smallFont
        font.bold: attribute.canCopy
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

import QtQuick
import mobileSDK_UI

// Customer fields embedded in a form.
Rectangle {
    id: form

    required property EmbeddedCustomerFields fields

    width: 360
    height: 300
    color: Theme.sheetBackground

    EmbeddedCustomerFieldsView {
        objectName: "customerFields"
        anchors.fill: parent
        anchors.margins: Theme.middleSpacing
        fields: form.fields
    }
}

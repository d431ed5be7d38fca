import QtQuick
import mobileSDK_UI

// The customer-field inputs of a form, one row per field, in the fields' order.
Column {
    id: root

    required property EmbeddedCustomerFields fields

    spacing: Theme.formSmallSpacing

    Repeater {
        model: root.fields.inputs

        CustomTextField {
            required property FieldInput modelData

            objectName: modelData.objectName
            width: root.width
            field: modelData
            Component.onDestruction: modelData.disappear()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The recurring-payment terms on the info card, one row each (`rows`: a list of
// {label, value} texts), closed by a thin divider.
ColumnLayout {
    id: details

    property var rows: []

    spacing: Theme.paymentDetailsSpacing

    Repeater {
        model: details.rows
        delegate: PaymentRecurringAttributes {
            required property var modelData
            Layout.fillWidth: true
            labelText: modelData.label
            descriptionText: modelData.value
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.dividerHeight
        color: Theme.infoCardDivider
    }
}

import QtQuick
import mobileSDK_UI

// The payment details at the foot of an info card: a button that unfolds the detail rows above
// itself. Each row is {label, description, canCopy}, texts already looked up.
Column {
    id: block

    property bool expanded: false
    property var details: []

    spacing: Theme.middleSpacing

    Column {
        id: rows

        objectName: "detailRows"
        width: block.width
        spacing: Theme.paymentDetailsSpacing
        visible: block.expanded
        onVisibleChanged: {
            if (visible)
                fadeIn.restart();
        }

        NumberAnimation {
            id: fadeIn

            target: rows
            property: "opacity"
            from: 0
            to: 1
            duration: 250
        }
        Rectangle {
            width: rows.width
            height: Theme.dividerHeight
            color: Theme.infoCardDivider
        }
        Repeater {
            // Folded rows are not made at all, so their texts cost no layout.
            model: block.expanded ? block.details : []

            PaymentDetailsAttributes {
                required property var modelData

                width: rows.width
                labelText: modelData.label
                descriptionText: modelData.description
                canCopy: modelData.canCopy
            }
        }
    }
    PaymentDetailsButton {
        objectName: "detailsButton"
        width: block.width
        text: block.expanded ? Texts.getString("button_hide_details") : Texts.getString("title_payment_information_screen")
        expandable: true
        expanded: block.expanded
        onClicked: block.expanded = !block.expanded
    }
}

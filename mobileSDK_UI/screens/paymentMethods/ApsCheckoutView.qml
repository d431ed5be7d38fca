import QtQuick
import mobileSDK_UI

// The form of an alternative method's row: the provider's disclaimer and a pay button with the
// amount, which leads to the method's payment page.
Item {
    id: view

    required property PaymentMethodsScreenViewModel screenModel
    required property string rowId
    readonly property alias form: form

    implicitHeight: body.item ? body.item.implicitHeight : 0

    CheckoutFormModel {
        id: form

        screen: view.screenModel
        rowId: view.rowId
    }

    Loader {
        id: body

        width: view.width
        active: form.kind === "aps"
        sourceComponent: Column {
            id: column

            readonly property real fieldWidth: width - leftPadding - rightPadding

            leftPadding: Theme.middleSpacing
            rightPadding: Theme.middleSpacing
            topPadding: Theme.formSmallSpacing
            bottomPadding: Theme.formLargeVerticalSpacing

            SdkText {
                objectName: "apsDisclaimer"
                width: column.fieldWidth
                text: form.apsDisclaimer
                wrapMode: Text.Wrap
                color: Theme.primaryText
                font.pixelSize: Theme.smallFont
            }
            Item { width: 1; height: Theme.formLargeVerticalSpacing }
            PayButton {
                objectName: "payButton"
                // Drawn in its row, on the row's colour.
                surfaceColor: Theme.methodCellBackground
                width: column.fieldWidth
                title: form.payTitle
                amountText: form.payAmount
                onActivated: form.pay()
            }
        }
    }
}

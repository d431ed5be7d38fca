import QtQuick
import mobileSDK_UI

// The card form of a tokenize flow: number, holder and expiry (no code, no save box), the
// customer fields marked for tokenising when there are up to three, and the button.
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
        active: form.kind === "tokenize"
        sourceComponent: Column {
            id: column

            readonly property real fieldWidth: width - leftPadding - rightPadding

            leftPadding: Theme.middleSpacing
            rightPadding: Theme.middleSpacing
            topPadding: Theme.formSmallSpacing

            CardNumberField {
                objectName: "cardNumber"
                width: column.fieldWidth
                field: form.cardNumber
            }
            Item { width: 1; height: Theme.formSmallSpacing }
            CustomTextField {
                objectName: "cardHolder"
                width: column.fieldWidth
                field: form.cardHolder
            }
            Item { width: 1; height: Theme.formSmallSpacing }
            CustomTextField {
                objectName: "expiry"
                width: column.fieldWidth
                field: form.expiry
            }
            Item { width: 1; height: Theme.formSmallSpacing }
            CheckoutCustomerFields {
                width: column.fieldWidth
                checkoutForm: form
            }
            PayButton {
                objectName: "payButton"
                // Drawn in its row, on the row's colour.
                surfaceColor: Theme.methodCellBackground
                width: column.fieldWidth
                title: form.payTitle
                amountText: form.payAmount
                disabled: !form.payEnabled
                onActivated: form.pay()
            }
            Item { width: 1; height: Theme.formLargeVerticalSpacing }
        }
    }
}

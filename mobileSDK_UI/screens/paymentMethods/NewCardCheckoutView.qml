import QtQuick
import mobileSDK_UI

// The new-card form of the card row: number, holder, expiry and code, up to three customer
// fields, the save-card box with the card-on-file agreement when the method asks, the pay
// button and the recurring disclaimer.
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
        active: form.kind === "newCard"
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
            Row {
                spacing: Theme.formSmallSpacing

                CustomTextField {
                    objectName: "expiry"
                    width: (column.fieldWidth - Theme.formSmallSpacing) / 2
                    field: form.expiry
                }
                CvvField {
                    objectName: "cvv"
                    width: (column.fieldWidth - Theme.formSmallSpacing) / 2
                    field: form.cvv
                }
            }
            Item { width: 1; height: Theme.formSmallSpacing }
            CheckoutCustomerFields {
                width: column.fieldWidth
                checkoutForm: form
            }
            Column {
                objectName: "saveCard"
                visible: form.showsSaveCardOption
                width: column.fieldWidth
                spacing: Theme.tinySpacing
                bottomPadding: Theme.formSmallSpacing

                CheckBox {
                    objectName: "saveCardBox"
                    maximumWidth: parent.width
                    text: form.saveCardTitle
                    checked: form.saveCardChecked
                    onCheckedChanged: form.saveCardChecked = checked
                }
                AttributedText {
                    objectName: "agreement"
                    width: parent.width
                    visible: text.length > 0
                    text: form.agreementText
                }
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
            RecurringDisclaimer {
                objectName: "recurringDisclaimer"
                width: column.fieldWidth
                visible: text.length > 0
                text: form.recurringDisclaimer
                bottomPadding: Theme.middleSpacing
            }
        }
    }
}

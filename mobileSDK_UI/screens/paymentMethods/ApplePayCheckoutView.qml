import QtQuick
import mobileSDK_UI

// The wallet row's form: every visible customer field, the wallet button and the recurring
// disclaimer. A tap with an invalid field makes the fields show their errors instead of paying.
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
        active: form.kind === "applePay"
        sourceComponent: Column {
            id: column

            readonly property real fieldWidth: width - leftPadding - rightPadding

            leftPadding: Theme.middleSpacing
            rightPadding: Theme.middleSpacing
            topPadding: Theme.formSmallSpacing
            bottomPadding: Theme.formLargeVerticalSpacing
            spacing: Theme.formLargeVerticalSpacing

            Loader {
                width: column.fieldWidth
                active: form.customerFields !== null
                visible: active
                sourceComponent: EmbeddedCustomerFieldsView {
                    objectName: "customerFields"
                    fields: form.customerFields
                }
            }
            ApplePayButton {
                objectName: "applePayButton"
                width: column.fieldWidth
                onTapped: form.pay()
            }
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

import QtQuick
import QtQuick.Controls
import mobileSDK_UI

// The form of a saved-card row: the card's expiry (shown, not editable) and its code, up to
// three customer fields, the pay button, and the delete link with its confirmation (not in a
// token payment).
Item {
    id: view

    required property PaymentMethodsScreenViewModel screenModel
    required property string rowId
    readonly property alias form: form
    // The delete confirmation: null until it is first asked for, then kept.
    readonly property alias deleteAlert: deleteAlertOnDemand.dialog

    implicitHeight: body.item ? body.item.implicitHeight : 0

    CheckoutFormModel {
        id: form

        screen: view.screenModel
        rowId: view.rowId
    }

    Loader {
        id: body

        width: view.width
        active: form.kind === "savedCard"
        sourceComponent: Column {
            id: column

            readonly property real fieldWidth: width - leftPadding - rightPadding

            leftPadding: Theme.middleSpacing
            rightPadding: Theme.middleSpacing
            topPadding: Theme.formSmallSpacing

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
                    withInfoButton: false
                    field: form.cvv
                }
            }
            Item { width: 1; height: Theme.formLargeVerticalSpacing }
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
            Item { width: 1; height: Theme.middleSpacing }
            Column {
                width: column.fieldWidth
                spacing: Theme.middleSpacing
                bottomPadding: Theme.formLargeVerticalSpacing

                LinkButton {
                    objectName: "deleteLink"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: form.showsDeleteLink
                    text: form.deleteLinkText
                    fontSize: Theme.smallFont
                    foregroundColor: Theme.savedCardAccent
                    onTapped: form.requestDelete()
                }
                RecurringDisclaimer {
                    objectName: "recurringDisclaimer"
                    width: parent.width
                    visible: text.length > 0
                    text: form.recurringDisclaimer
                }
            }
        }
    }

    // The alert follows the form's flag; opening and closing it keeps a closed popup's own
    // visibility from cutting it loose from the flag.
    Connections {
        target: form

        function onChanged() {
            deleteAlertOnDemand.follow(form.deleteAlertShown);
        }
    }

    // Asks before the card is removed; the removal itself is the flow's.
    AlertOnDemand {
        id: deleteAlertOnDemand

        parentItem: view
        alert: Component {
            SdkAlert {
                objectName: "deleteAlert"
                closePolicy: Popup.CloseOnEscape
                title: form.deleteAlertTitle
                buttons: [
                    { "text": form.cancelText, "isCancel": true },
                    { "text": form.deleteLinkText, "isDestructive": true }
                ]
                onButtonPressed: index => index === 0 ? form.cancelDelete() : form.confirmDelete()
                onClosed: form.cancelDelete()
            }
        }
    }
}

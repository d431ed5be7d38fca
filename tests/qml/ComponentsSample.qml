import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The reusable views of the payment screens on one sheet, as a person sees them.
Rectangle {
    id: sample

    property string agreementText
    property var recurringRows: []

    width: 375
    height: 620
    color: Theme.sheetBackground

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        PaymentOverview {
            Layout.fillWidth: true
            priceText: "1234.50"
            currency: "EUR"
            isVatIncluded: true
            recurringRows: sample.recurringRows
        }
        VerifyOverview {
            Layout.fillWidth: true
            paymentID: "order-20241105-77"
            backgroundTemplate: "waves"
        }
        AttributedText {
            Layout.fillWidth: true
            text: sample.agreementText
        }
        PayButton {
            Layout.fillWidth: true
            title: "Pay"
            amountText: "1234.50 EUR"
        }
        PayButton {
            Layout.fillWidth: true
            title: "Continue"
            disabled: true
        }
        ApplePayButton {
            Layout.fillWidth: true
        }
        RecurringDisclaimer {
            Layout.fillWidth: true
            text: "You agree to be charged 10.00 EUR every month until you cancel the subscription."
        }
    }
}

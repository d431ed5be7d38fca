import QtQuick
import mobileSDK_UI

// The card inputs as a checkout form lays them out: number, expiry and CVV, holder.
Rectangle {
    id: form

    property FieldInput cardNumberInput: FieldInput {
        kind: FieldInput.CardNumber
    }
    property string expiry: ""
    property string cvv: ""
    property string holder: ""

    width: 360
    height: 330
    color: Theme.sheetBackground

    Column {
        anchors.fill: parent
        anchors.margins: Theme.middleSpacing
        spacing: Theme.formSmallSpacing

        CardNumberField {
            objectName: "cardNumber"
            width: parent.width
            field: form.cardNumberInput
        }
        Row {
            width: parent.width
            spacing: Theme.formSmallSpacing

            CustomTextField {
                objectName: "expiry"
                width: (parent.width - parent.spacing) / 2
                field: FieldInput {
                    objectName: "expiryInput"
                    kind: FieldInput.Expiry
                    text: form.expiry
                }
            }
            CvvField {
                objectName: "cvv"
                width: (parent.width - parent.spacing) / 2
                field: FieldInput {
                    objectName: "cvvInput"
                    kind: FieldInput.Cvv
                    cardType: form.cardNumberInput.recognizedCardType.length > 0 ? form.cardNumberInput.recognizedCardType : "unknown"
                    text: form.cvv
                }
            }
        }
        CustomTextField {
            objectName: "holder"
            width: parent.width
            field: FieldInput {
                objectName: "holderInput"
                kind: FieldInput.CardHolder
                text: form.holder
            }
        }
    }
}

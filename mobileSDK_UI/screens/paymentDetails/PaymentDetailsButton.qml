import QtQuick
import mobileSDK_UI

// The full-width toggle of the payment details, on the info card's translucent white. It sits on
// the brand-coloured card, so its focus ring takes the card's text colour.
SdkButton {
    id: button

    implicitHeight: Theme.paymentDetailsButtonHeight
    focusRingColor: Theme.infoCardText
    focusRingRadius: 6 + focusRingMargin
    Accessible.name: button.text

    background: Rectangle {
        radius: 6
        antialiasing: true
        color: Theme.infoCardDivider
    }
    contentItem: Item {
        SdkText {
            objectName: "detailsButtonText"
            anchors.centerIn: parent
            text: button.text
            color: Theme.infoCardText
            font.pixelSize: Theme.smallFont
        }
    }
}

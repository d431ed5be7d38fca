import QtQuick
import mobileSDK_UI

// The full-width toggle of the payment details, on the info card's translucent white.
Rectangle {
    id: button

    property string text

    signal clicked

    implicitHeight: Theme.paymentDetailsButtonHeight
    radius: 6
    antialiasing: true
    color: Theme.infoCardDivider
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()

    SdkText {
        objectName: "detailsButtonText"
        anchors.centerIn: parent
        text: button.text
        color: Theme.infoCardText
        font.pixelSize: Theme.smallFont
    }
    TapHandler {
        onTapped: button.clicked()
    }
}

import QtQuick
import mobileSDK_UI

// The wallet's pay button: full width, black in the light scheme and white in the dark one,
// with the wallet's mark.
SdkButton {
    id: button

    signal tapped

    implicitWidth: 200
    implicitHeight: Theme.applePayButtonHeight
    Accessible.name: qsTr("Pay with wallet")
    onClicked: button.tapped()

    background: Rectangle {
        radius: Theme.buttonCornerRadius
        antialiasing: true
        color: Theme.applePayButtonStyle === "white" ? "white" : "black"
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            height: parent.height * 0.5
            fillMode: Image.PreserveAspectFit
            // The mark in the button's opposite colour: the dark variant is drawn for a white button.
            source: Theme.sdkImage("applePay", Theme.applePayButtonStyle === "white")
        }
    }
}

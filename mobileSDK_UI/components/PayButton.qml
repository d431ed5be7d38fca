import QtQuick
import mobileSDK_UI

// The primary action at the foot of a screen: full width, brand colour, white text. The title is
// the step the button performs; a Pay button adds its amount text in bold. A disabled button is
// faded, ignores taps and keys, and is no Tab stop. It is its screen's main action: Return in
// the screen's last input presses it.
SdkButton {
    id: payButton

    property string title
    property string amountText: ""
    property bool disabled: false

    signal activated

    implicitWidth: 200
    implicitHeight: Theme.payButtonHeight
    enabled: !payButton.disabled
    isMainAction: true
    unavailableReason: qsTr("Available once every required field is filled in correctly")

    Accessible.name: amountText.length > 0 ? title + " " + amountText : title
    onClicked: payButton.activated()

    // The face is faded rather than the button, so a screen may still animate the button's own
    // opacity. It fades as one picture: the label over its background, not each part on its own.
    Item {
        objectName: "payButtonFace"
        anchors.fill: parent
        opacity: payButton.disabled ? 0.3 : 1.0
        layer.enabled: payButton.disabled

        Rectangle {
            anchors.fill: parent
            radius: 8
            antialiasing: true
            color: Theme.brandPrimary
        }

        Row {
            anchors.centerIn: parent
            spacing: Theme.payButtonPayPriceSpacing

            SdkText {
                objectName: "payButtonTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: payButton.title
                color: "white"
                font.pixelSize: Theme.middleFont
            }
            SdkText {
                objectName: "payButtonAmount"
                anchors.verticalCenter: parent.verticalCenter
                visible: payButton.amountText.length > 0
                text: payButton.amountText
                color: "white"
                font.pixelSize: Theme.middleFont
                font.bold: true
            }
        }
    }
}

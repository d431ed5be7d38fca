import QtQuick
import mobileSDK_UI

// The primary action at the foot of a screen: full width, brand colour, white text. The title is
// the step the button performs; a Pay button adds its amount text in bold. A disabled button is
// faded and ignores taps.
Item {
    id: payButton

    property string title
    property string amountText: ""
    property bool disabled: false

    signal activated

    implicitWidth: 200
    implicitHeight: Theme.payButtonHeight

    Accessible.role: Accessible.Button
    Accessible.name: amountText.length > 0 ? title + " " + amountText : title
    Accessible.onPressAction: {
        if (!payButton.disabled)
            payButton.activated();
    }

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

    TapHandler {
        enabled: !payButton.disabled
        onTapped: payButton.activated()
    }
}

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
    // What the button sits on. A disabled face is drawn as the whole face would look at 30 %
    // over it, in opaque colours rather than as a faded layer: the software renderer cuts a
    // layer at a scale other than 1.
    property color surfaceColor: Theme.sheetBackground

    signal activated

    function shown(color) {
        return payButton.disabled ? Qt.tint(payButton.surfaceColor, Qt.rgba(color.r, color.g, color.b, 0.3)) : color;
    }

    implicitWidth: 200
    implicitHeight: Theme.payButtonHeight
    enabled: !payButton.disabled
    isMainAction: true
    unavailableReason: qsTr("Available once every required field is filled in correctly")

    Accessible.name: amountText.length > 0 ? title + " " + amountText : title
    onClicked: payButton.activated()

    // The face is drawn faded rather than the button, so a screen may still animate the button's
    // own opacity. It fades as one picture: the label over its background, not each part on its own.
    Item {
        objectName: "payButtonFace"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 8
            antialiasing: true
            color: payButton.shown(Theme.brandPrimary)
        }

        // "<amount> <currency>" is shown as an amount and its currency, so that a long amount
        // shrinks and then puts its currency on a second line rather than running off the face.
        AmountLabel {
            readonly property int currencyAt: payButton.amountText.lastIndexOf(" ")

            objectName: "payButtonLabel"
            anchors.centerIn: parent
            maximumWidth: parent.width - 2 * Theme.middleSpacing
            width: implicitWidth
            leading: payButton.title
            amount: currencyAt < 0 ? payButton.amountText : payButton.amountText.substring(0, currencyAt)
            currency: currencyAt < 0 ? "" : payButton.amountText.substring(currencyAt + 1)
            leadingObjectName: "payButtonTitle"
            amountObjectName: "payButtonAmount"
            currencyObjectName: "payButtonCurrency"
            spacing: Theme.payButtonPayPriceSpacing
            minimumPixelSize: Theme.tinyFont
            color: payButton.shown(Qt.rgba(1, 1, 1, 1))
            centered: true
        }
    }
}

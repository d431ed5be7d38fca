import QtQuick
import mobileSDK_UI

// A small card that reads colour roles, dimensions, an image and text keys from the SDK.
Rectangle {
    id: sample

    property string providerText: "<b>Provider</b> text"

    width: 320
    height: 150
    color: Theme.sheetBackground

    Column {
        anchors.fill: parent
        anchors.margins: Theme.middleSpacing
        spacing: Theme.smallSpacing

        SdkText {
            objectName: "title"
            text: Texts.getString("title_payment_methods")
            color: Theme.headerText
            font.pixelSize: Theme.bigFont
            font.bold: true
        }
        Row {
            spacing: Theme.smallSpacing

            Image {
                objectName: "brandIcon"
                source: Theme.sdkImage("card_visa", Theme.isDark)
                width: 32
                height: 20
            }
            SdkText {
                objectName: "providerText"
                text: sample.providerText
                color: Theme.secondaryText
            }
        }
        Rectangle {
            objectName: "payButton"
            width: parent.width
            height: Theme.payButtonHeight
            radius: Theme.buttonCornerRadius
            color: Theme.brandPrimary

            SdkText {
                anchors.centerIn: parent
                text: Texts.getString("button_pay")
                color: Theme.overviewText
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The info card of a payment with an amount: the merchant's logo, the recurring terms, the
// amount with its currency in large white type, the total-price caption with the VAT note, and
// the expandable details the screen supplies. It shows exactly what it is given.
Item {
    id: overview

    property bool isVatIncluded: false
    property string priceText        // the amount, already formatted by the screen
    property string currency
    property var recurringRows: []   // [{label, value}]
    property Component paymentDetails: null
    property string backgroundTemplate: "lines"
    property url logoSource
    // The logo's own size: a logo rendered for a dense screen has more pixels than that.
    property var logoSize: Qt.size(0, 0)
    property string logoLabel        // the merchant's name, read for the logo
    property bool isDimBackground: false

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 2 * Theme.paymentOverviewSpacing

    InfoCardBackgroundView {
        anchors.fill: parent
        template: overview.backgroundTemplate
        isDim: overview.isDimBackground
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.paymentOverviewSpacing
        spacing: Theme.paymentOverviewSpacing

        Image {
            objectName: "merchantLogo"
            visible: overview.logoSource.toString().length > 0
            source: overview.logoSource
            Layout.preferredWidth: overview.logoSize.width > 0 ? overview.logoSize.width : implicitWidth
            Layout.preferredHeight: overview.logoSize.height > 0 ? overview.logoSize.height : implicitHeight
            Accessible.role: Accessible.Graphic
            Accessible.name: overview.logoLabel
            Accessible.ignored: overview.logoLabel.length === 0
        }
        RecurringDetailsView {
            Layout.fillWidth: true
            visible: overview.recurringRows.length > 0
            rows: overview.recurringRows
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.tinySpacing

            AmountLabel {
                objectName: "overviewAmountLabel"
                amountObjectName: "overviewAmount"
                currencyObjectName: "overviewCurrency"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                maximumWidth: overview.width - 2 * Theme.paymentOverviewSpacing
                Accessible.role: Accessible.StaticText
                Accessible.name: overview.priceText + " " + overview.currency
                amount: overview.priceText
                currency: overview.currency
                amountPixelSize: Theme.hugeFont
                currencyPixelSize: Theme.middleFont
                minimumPixelSize: Theme.middleFont
                spacing: Theme.valueToCurrencySpacing
                color: Theme.overviewText
            }
            Row {
                Accessible.role: Accessible.StaticText
                Accessible.name: (Texts.getString("title_total_price") + " " + vatNote.text).trim()

                SdkText {
                    objectName: "totalPriceCaption"
                    text: Texts.getString("title_total_price") + " "
                    color: Theme.overviewText
                    font.pixelSize: Theme.smallFont
                    font.weight: Font.DemiBold
                }
                SdkText {
                    id: vatNote

                    objectName: "vatNote"
                    text: overview.isVatIncluded ? Texts.getString("vat_included") : ""
                    color: Theme.overviewText
                    font.pixelSize: Theme.smallFont
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            active: overview.paymentDetails !== null
            sourceComponent: overview.paymentDetails
        }
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The info card of the verify flow, which has no amount: the merchant's logo, the recurring
// terms, the payment id and the description the screen supplies as its details block.
Item {
    id: overview

    property var paymentID: undefined          // a text, or undefined for none
    property Component paymentDescription: null
    property var recurringRows: []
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
            visible: overview.paymentID !== undefined
            spacing: Theme.tinySpacing
            Accessible.role: Accessible.StaticText
            Accessible.name: paymentIdLabel.text + ": " + (overview.paymentID !== undefined ? overview.paymentID : "")

            SdkText {
                id: paymentIdLabel

                text: Texts.getString("title_payment_id")
                color: Theme.infoCardSecondaryText
                font.pixelSize: Theme.tinyFont
            }
            SdkText {
                id: paymentIdValue

                objectName: "paymentId"
                Layout.fillWidth: true
                // Never cut: an id wider than the line breaks at its separators.
                wrapMode: Text.Wrap
                text: overview.paymentID !== undefined ? Texts.breakingAtSeparators(overview.paymentID, font, column.width) : ""
                color: Theme.infoCardText
                font.pixelSize: Theme.smallFont
                font.bold: true
            }
        }
        Loader {
            Layout.fillWidth: true
            active: overview.paymentDescription !== null
            sourceComponent: overview.paymentDescription
        }
    }
}

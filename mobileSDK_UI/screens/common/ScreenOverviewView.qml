import QtQuick
import mobileSDK_UI

// The info card at the top of a screen, from the view model's description of it (see
// ScreenOverview.h): nothing, the verification card or the amount card.
Item {
    id: card

    property var overview: ({ "kind": "none" })

    readonly property string kind: overview && overview.kind ? overview.kind : "none"
    readonly property bool hasDescription: kind === "verify" && overview.description !== undefined
    readonly property var detailRows: overview && overview.detailRows ? overview.detailRows : []

    implicitWidth: kind === "verify" ? verifyCard.implicitWidth : paymentCard.implicitWidth
    implicitHeight: kind === "verify" ? verifyCard.implicitHeight : kind === "payment" ? paymentCard.implicitHeight : 0
    visible: kind !== "none"

    VerifyOverview {
        id: verifyCard

        objectName: "verifyOverview"
        width: card.width
        visible: card.kind === "verify"
        paymentID: card.kind === "verify" ? card.overview.paymentID : undefined
        paymentDescription: card.detailRows.length > 0 ? detailsBlock : card.hasDescription ? descriptionBlock : null
        recurringRows: card.kind === "verify" ? card.overview.recurringRows : []
        backgroundTemplate: "lines"
        logoSource: card.kind === "verify" ? card.overview.logoSource : ""
        logoSize: card.kind === "verify" ? card.overview.logoSize : Qt.size(0, 0)
        logoLabel: card.kind === "verify" && card.overview.logoLabel ? card.overview.logoLabel : ""
    }
    PaymentOverview {
        id: paymentCard

        objectName: "paymentOverview"
        width: card.width
        visible: card.kind === "payment"
        isVatIncluded: card.kind === "payment" && card.overview.isVatIncluded
        priceText: card.kind === "payment" ? card.overview.priceText : ""
        currency: card.kind === "payment" ? card.overview.currency : ""
        recurringRows: card.kind === "payment" ? card.overview.recurringRows : []
        backgroundTemplate: "lines"
        logoSource: card.kind === "payment" ? card.overview.logoSource : ""
        logoSize: card.kind === "payment" ? card.overview.logoSize : Qt.size(0, 0)
        logoLabel: card.kind === "payment" && card.overview.logoLabel ? card.overview.logoLabel : ""
        paymentDetails: card.detailRows.length > 0 ? detailsBlock : null
    }
    // The payment's details behind their button, as on the payment-methods screen.
    Component {
        id: detailsBlock

        PaymentDetailsView {
            details: card.detailRows
        }
    }
    // The payment's description on the verification card.
    Component {
        id: descriptionBlock

        Column {
            spacing: Theme.tinySpacing
            Accessible.role: Accessible.StaticText
            Accessible.name: descriptionLabel.text + ": " + descriptionValue.text

            SdkText {
                id: descriptionLabel

                text: Texts.getString("title_payment_information_description")
                color: Theme.infoCardSecondaryText
                font.pixelSize: Theme.tinyFont
            }
            SdkText {
                id: descriptionValue

                objectName: "overviewDescription"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 8
                elide: Text.ElideRight
                text: card.hasDescription ? card.overview.description : ""
                color: Theme.infoCardText
                font.pixelSize: Theme.smallFont
            }
        }
    }
}

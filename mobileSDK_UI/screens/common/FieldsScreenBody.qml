import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The body of the customer-fields and clarification screens: a header with the title and its
// buttons over the card, the disclaimer, the inputs, the pay button (enabled once every input is
// valid), the recurring note, the policy links and the footer. `model` is the screen's view
// model (overview, fields, isValid, buttonTitle, buttonAmount, recurringDisclaimer).
BottomCardViewContent {
    id: body

    required property var model
    property bool showsBackButton: false
    property bool showsDisclaimer: true

    signal payTapped
    signal backTapped
    signal closeTapped

    header: ColumnLayout {
        width: body.width
        spacing: Theme.middleSpacing

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.largeSpacing
            Layout.rightMargin: Theme.largeSpacing
            Layout.topMargin: Theme.largeSpacing

            ScreenHeader {
                objectName: "title"
                Layout.fillWidth: true
                text: Texts.getString("title_payment_additional_data")
            }
            // The back button's tap area is taller than the row; it reaches over the row's edges
            // rather than pushing the title down, so the title sits where every screen has it.
            Item {
                visible: body.showsBackButton
                Layout.preferredWidth: backButton.implicitWidth
                Layout.preferredHeight: closeButton.implicitHeight

                BackButton {
                    id: backButton

                    objectName: "backButton"
                    anchors.centerIn: parent
                    foregroundColor: Theme.closeButtonTint
                    onTap: body.backTapped()
                }
            }
            CloseButton {
                id: closeButton

                objectName: "closeButton"
                foregroundColor: Theme.closeButtonTint
                onTapped: body.closeTapped()
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.middleSpacing
        Layout.leftMargin: Theme.largeSpacing
        Layout.rightMargin: Theme.largeSpacing
        Layout.bottomMargin: Theme.largeSpacing
        spacing: Theme.middleSpacing

        ScreenOverviewView {
            objectName: "overview"
            Layout.fillWidth: true
            visible: kind !== "none"
            overview: body.model.overview
        }
        SdkText {
            objectName: "disclaimer"
            Layout.fillWidth: true
            visible: body.showsDisclaimer
            wrapMode: Text.Wrap
            text: Texts.getString("title_payment_additional_data_disclaimer")
            color: Theme.primaryText
            font.pixelSize: Theme.smallFont
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Loader {
            objectName: "inputs"
            Layout.fillWidth: true
            active: body.model.fields !== null
            sourceComponent: EmbeddedCustomerFieldsView {
                width: parent ? parent.width : 0
                fields: body.model.fields
            }
        }
        PayButton {
            objectName: "payButton"
            Layout.fillWidth: true
            title: body.model.buttonTitle
            amountText: body.model.buttonAmount
            disabled: !body.model.isValid
            onActivated: body.payTapped()
        }
        RecurringDisclaimer {
            objectName: "recurringDisclaimer"
            Layout.fillWidth: true
            visible: body.model.recurringDisclaimer !== null && body.model.recurringDisclaimer !== undefined
            text: visible ? body.model.recurringDisclaimer : ""
        }
        PolicyView {
            Layout.alignment: Qt.AlignHCenter
        }
        FooterView {
            Layout.alignment: Qt.AlignHCenter
        }
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The end of a successful payment: logo and title, the amount card, the payment's facts and
// Done, entering one after another.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel
    // The focus rests on the title, so the title is read first; Return then presses the main
    // button, as it would on a focused one.
    readonly property bool returnPressesMainAction: true
    // Tests drive the entrance themselves.
    property bool startsAppearance: true

    readonly property alias viewModel: screenModel
    readonly property alias appearance: appearance

    ResultSuccessScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    ResultAppearance {
        id: appearance

        onSettled: ScreenAnnouncer.layoutChanged(screen)
    }

    BottomCardViewContent {
        anchors.fill: parent

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.largeSpacing
            Layout.leftMargin: Theme.paymentOverviewSpacing
            Layout.rightMargin: Theme.paymentOverviewSpacing
            Layout.bottomMargin: Theme.paymentOverviewSpacing
            spacing: Theme.middleSpacing

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.middleSpacing
                transform: Translate { y: appearance.headerOffset }

                Image {
                    objectName: "logo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 58
                    fillMode: Image.PreserveAspectFit
                    source: Theme.sdkImage("successLogo", Theme.isDark)
                    opacity: appearance.logoOpacity
                    Accessible.ignored: true
                }
                SdkText {
                    objectName: "title"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    // Three lines at most, so the amount, the card and Done follow at once; a
                    // screen reader hears the whole title.
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    text: screenModel.title
                    color: Theme.primaryText
                    font.pixelSize: Theme.biggerFont
                    font.bold: true
                    opacity: appearance.titleOpacity
                    transform: Translate { y: appearance.titleOffset }
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Accessible.focusable: true
                }
            }
            ScreenOverviewView {
                objectName: "overview"
                Layout.fillWidth: true
                overview: screenModel.content.overview
                opacity: appearance.overviewOpacity
                transform: Translate { y: appearance.overviewOffset }
            }
            ResultTableInfo {
                objectName: "resultTable"
                Layout.fillWidth: true
                recurringRows: screenModel.content.recurringRows || []
                showRecurringError: screenModel.content.showRecurringError === true
                rows: screenModel.content.rows || []
                opacity: appearance.infoOpacity
                transform: Translate { y: appearance.infoOffset }
            }
            PayButton {
                objectName: "doneButton"
                Layout.fillWidth: true
                title: Texts.getString("button_done")
                closesScreen: true
                opacity: appearance.buttonOpacity
                transform: Translate { y: appearance.buttonOffset }
                onActivated: screenModel.close()
            }
            PolicyView {
                Layout.alignment: Qt.AlignHCenter
                opacity: appearance.policyOpacity
                transform: Translate { y: appearance.policyOffset }
            }
            FooterView {
                Layout.alignment: Qt.AlignHCenter
                opacity: appearance.footerOpacity
                transform: Translate { y: appearance.footerOffset }
            }
        }
    }

    Component.onCompleted: {
        ScreenAnnouncer.screenChanged(screen);
        if (startsAppearance)
            appearance.start();
        else
            appearance.prepare();
    }
}

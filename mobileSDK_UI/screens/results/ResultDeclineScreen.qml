import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The end of a declined payment: logo and title with the provider's message, the amount card,
// the payment's facts, and Try again or Close. With a retry a close button in the corner fades
// in last and asks before it ends the flow; without one Close is the only way out.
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

    ResultDeclineScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    ResultAppearance {
        id: appearance

        withCloseButton: screenModel.canTryAgain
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

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 58

                    Image {
                        objectName: "logo"
                        anchors.centerIn: parent
                        height: 58
                        fillMode: Image.PreserveAspectFit
                        source: Theme.sdkImage("errorLogo", Theme.isDark)
                        opacity: appearance.logoOpacity
                        Accessible.ignored: true
                    }
                    CloseButton {
                        objectName: "closeButton"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        foregroundColor: Theme.closeButtonTint
                        opacity: appearance.closeButtonOpacity
                        // Like any hidden control, it takes no taps until it shows.
                        enabled: opacity > 0
                        Accessible.ignored: !screenModel.canTryAgain
                        onTapped: screenModel.closeButtonTapped()
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.tinySpacing
                    opacity: appearance.titleOpacity
                    transform: Translate { y: appearance.titleOffset }

                    SdkText {
                        objectName: "title"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        text: screenModel.title
                        color: Theme.primaryText
                        font.pixelSize: Theme.biggerFont
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        // The title is what takes focus when the screen shows, and a screen
                        // reader speaks a focused heading's name alone: the name carries the
                        // reason too.
                        Accessible.name: message.visible && message.text.length > 0 ? text + ". " + message.text : text
                        Accessible.focusable: true
                    }
                    SdkText {
                        id: message

                        objectName: "message"
                        Layout.fillWidth: true
                        visible: screenModel.message !== null && screenModel.message !== undefined
                        horizontalAlignment: Text.AlignHCenter
                        // However long the provider's message, the table and the button stay in
                        // view below it.
                        wrapMode: Text.Wrap
                        maximumLineCount: 6
                        elide: Text.ElideRight
                        text: visible ? screenModel.message : ""
                        color: Theme.errorTitle
                        font.pixelSize: Theme.smallFont
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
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
                objectName: "mainButton"
                Layout.fillWidth: true
                title: screenModel.mainButtonTitle
                // Without a close button, this one closes the screen (Escape presses it).
                closesScreen: !screenModel.canTryAgain
                opacity: appearance.buttonOpacity
                transform: Translate { y: appearance.buttonOffset }
                onActivated: screenModel.mainButtonTapped()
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

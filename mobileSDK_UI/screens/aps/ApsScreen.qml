import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import mobileSDK_UI

// The alternative method's own payment page in a web view, under a header with its name and a
// close button. When the page sends the customer elsewhere the payment is started; a page that
// fails to load, or stops working once loaded, gives way to an error with a way out; from a page
// that stopped, Close leaves without asking, as there is nothing left on it to go on with.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel
    property bool isLoading: false
    property bool isStartedStatusCheck: false
    property bool loadFailed: false
    // While the failure shows, its message has the focus and Return presses its Close.
    readonly property bool returnPressesMainAction: screen.loadFailed
    // The web view's file; tests give a stand-in.
    property alias webViewSource: webView.viewSource

    readonly property alias viewModel: screenModel
    readonly property alias webView: webView

    ApsScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
        isLoading: screen.isLoading
        isStartedStatusCheck: screen.isStartedStatusCheck
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.largeSpacing
            spacing: 0

            ScreenHeader {
                objectName: "title"
                Layout.fillWidth: true
                text: screenModel.title
            }
            CloseButton {
                objectName: "closeButton"
                foregroundColor: Theme.closeButtonTint
                onTapped: screenModel.close()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PageWebView {
                id: webView

                objectName: "pageView"
                rootViewModel: screen.parentViewModel
                anchors.fill: parent
                visible: !screen.loadFailed
                opacity: screenModel.isLoading ? 0 : 1
                readonly property url pageUrl: screenModel.pageUrl
                task: pageUrl.toString().length > 0 ? { "url": pageUrl } : null
                onFinished: url => screenModel.pageFinished(url)
                onRendererEnded: screenModel.rendererEnded()
                onFocusedItself: ScreenAnnouncer.pageFocusedItself(screen, webView.item)
                onFailed: screen.loadFailed = true
            }
            BusyIndicator {
                objectName: "spinner"
                anchors.centerIn: parent
                opacity: screenModel.isLoading && !screen.loadFailed ? 1 : 0
                running: opacity > 0
                palette.dark: Theme.brandPrimary
            }
            PageLoadError {
                objectName: "pageLoadError"
                visible: screen.loadFailed
                pageStopped: screenModel.pageStopped
                // The method's own payment page, not the bank's.
                stoppedMessage: Texts.getString("message_payment_page_stopped_working")
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                onCloseTapped: screenModel.close()
            }
        }
    }

    Component.onCompleted: ScreenAnnouncer.screenChanged(screen)
}

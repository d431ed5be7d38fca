import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import mobileSDK_UI

// The card issuer's 3-D Secure page in a web view, with a close button above it. Every page that
// finishes loading is reported to the flow; a frictionless page, which goes on by itself, is
// never shown: a spinner stands in its place from the start until the flow moves on. A page
// that fails to load, or stops working once loaded, gives way to an error with a way out; from
// a page that stopped, Close leaves without asking, as there is nothing left on it to go on
// with. A frictionless page that fails or stops shows nothing of it: the spinner stays while
// the flow goes on.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel
    property bool isLoading: screenModel.hidesPage
    property bool loadFailed: false
    // While the failure shows, its message has the focus and Return presses its Close.
    readonly property bool returnPressesMainAction: screen.loadFailed
    // The web view's file; tests give a stand-in.
    property alias webViewSource: webView.viewSource

    readonly property alias viewModel: screenModel
    readonly property alias webView: webView

    ThreeDSecureScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    function onPageFailed() {
        screen.loadFailed = screenModel.pageFailed();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.largeSpacing
            spacing: 0

            // The screen's name for assistive technology, which speaks it as the screen arrives
            // and names the sheet by it; the page below is the bank's own, with no title of ours.
            Item {
                objectName: "title"
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: qsTr("Verification by your bank")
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
                // Behind the spinner the page goes on working, faded out (the engine does not run
                // the page of a view that is not shown) and out of the keys' way.
                opacity: screen.isLoading ? 0 : 1
                enabled: !screen.isLoading
                // Compared by text, so a state change that keeps the page does not reload it.
                readonly property string html: screenModel.pageHtml
                readonly property url baseUrl: screenModel.pageBaseUrl
                task: html.length > 0 ? { "html": html, "baseUrl": baseUrl } : null
                interceptNavigation: url => screenModel.isReturnAddress(url)
                onFinished: url => screenModel.pageFinished(url)
                onIntercepted: url => screenModel.pageFinished(url)
                onRendererEnded: screenModel.rendererEnded()
                onFocusedItself: ScreenAnnouncer.pageFocusedItself(screen, webView.item)
                onFailed: screen.onPageFailed()
            }
            // Nor does a screen reader meet the page there: Qt keeps items that are not seen in
            // its accessible tree, and the engine's view offers its page from it.
            Binding {
                target: webView.item
                property: "Accessible.ignored"
                value: screen.isLoading
                when: webView.item !== null
            }
            BusyIndicator {
                objectName: "spinner"
                anchors.centerIn: parent
                visible: screen.isLoading && !screen.loadFailed
                running: visible
                scale: 2
                palette.dark: Theme.brandPrimary
            }
            PageLoadError {
                objectName: "pageLoadError"
                visible: screen.loadFailed
                pageStopped: screenModel.pageStopped
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                onCloseTapped: screenModel.close()
            }
        }
    }

    Component.onCompleted: ScreenAnnouncer.screenChanged(screen)
}

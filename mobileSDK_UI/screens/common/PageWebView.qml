import QtQuick
import mobileSDK_UI

// The web view of a page screen, made only once there is a page to show (the engine's page is
// costly). `source` names the view's file; tests give a stand-in with the same signals.
// The page's own alert shows as the flow's alert; the page waits until the customer answers it.
// A page that stops working (its renderer ended) takes its alert with it, and its view goes as
// its failure is told, before anything else happens: the engine (QtWebEngine 6.4) frees what the
// ended renderer's view held but keeps the dead page's accessible objects, and a screen reader
// that asks the dead document for its parent makes the engine read the freed memory, which ends
// the process. Destroying the view takes those objects along. It is made again for the next page.
// A page that answers none of the customer's keys for a while (its renderer busy or hung) is told
// as not responding in the flow's alert, where the customer chooses to wait for it or to cancel
// the payment; once the page answers the alert says so and leads back to it, and says what of
// what was typed reaches the page. Only the customer's choice ends it: the flow ends, and its view and
// renderer go with it.
// A key the page leaves unused (Escape, say) goes on to the screen and the sheet around it, as a
// key that no control takes does on every other screen. F6 leaves any page, one that takes every
// key too: a screen reader tells the way the first time the keys come into each page.
Loader {
    id: holder

    property RootViewModelProtocol rootViewModel: null
    property var task: null
    property var interceptNavigation: null
    property url viewSource: "qrc:/qt/qml/mobileSDK_UI/components/WebView.qml"

    signal finished(string url)
    signal failed(string url, string message)
    // The page stopped working: its renderer ended.
    signal rendererEnded
    signal refused(string url)
    signal intercepted(string url)
    signal focusedItself

    // The page shown stopped working (until the next page); its view is then gone.
    property bool pageStopped: false
    property bool viewGone: false
    // The way out by F6 was told for the page shown.
    property bool wayOutTold: false

    active: task !== null && !viewGone
    source: viewSource
    onTaskChanged: {
        holder.pageStopped = false;
        holder.viewGone = false;
        holder.wayOutTold = false;
    }

    // The engine hands the keys its page did not use to the view's parent, and to no item above.
    Keys.onPressed: event => event.accepted = KeyboardFocus.passOnKey(holder, event.key, event.modifiers, event.text)

    function stop() {
        holder.pageStopped = true;
        if (holder.rootViewModel)
            holder.rootViewModel.pageEnded();
        holder.rendererEnded();
    }

    // The interception rule first, so that the first load already follows it.
    onLoaded: {
        item.interceptNavigation = url => holder.interceptNavigation ? holder.interceptNavigation(url) : false;
        item.task = Qt.binding(() => holder.task);
    }
    Connections {
        target: holder.item
        ignoreUnknownSignals: true
        function onFinished(url) { holder.finished(url); }
        function onFailed(url, message) {
            // The view goes before the failure shows and takes the focus (the Loader deletes it
            // later, once the engine's signal has returned).
            if (holder.pageStopped)
                holder.viewGone = true;
            holder.failed(url, message);
        }
        function onRendererEnded() { holder.stop(); }
        function onNotResponding(typed) {
            if (holder.rootViewModel)
                holder.rootViewModel.showPageNotResponding(typed);
        }
        function onRespondingAgain(typed) {
            if (holder.rootViewModel)
                holder.rootViewModel.pageRespondsAgain(typed);
        }
        function onRefused(url) { holder.refused(url); }
        function onIntercepted(url) { holder.intercepted(url); }
        function onFocusedItself() { holder.focusedItself(); }
        function onKeysEntered() {
            if (holder.wayOutTold)
                return;
            holder.wayOutTold = true;
            wayOut.tell(Texts.getString("message_page_keyboard_exit"));
        }
        function onPageMessage(origin, text) {
            if (holder.rootViewModel)
                holder.rootViewModel.showPageMessage(origin, text);
            else
                holder.item.answerPageMessage();
        }
    }
    AccessibleNotice {
        id: wayOut

        objectName: "pageWayOut"
        heardWith: holder
        // Told from the window, outside the sheet: a screen reader tells a notification in a
        // dialog with the dialog's words, which it gathers from everything below the dialog, the
        // page included (Orca 43: seconds on a page of thousands of nodes, as the keys come in).
        parent: holder.Window.contentItem
    }
    Connections {
        target: holder.rootViewModel
        function onPageMessageAnswered() {
            if (holder.item && holder.item.answerPageMessage)
                holder.item.answerPageMessage();
        }
        function onPageWaitChosen() {
            if (holder.item && holder.item.waitForPage)
                holder.item.waitForPage();
        }
    }
}

import QtQuick
import QtWebEngine
import mobileSDK_UI

// One web page in a screen. The task is either {html, baseUrl} (a page given as text whose
// relative links resolve against the base address) or {url} (a page loaded by address, given up
// after 60 seconds). The view first clears what it showed, then loads the task.
//
// It reports the main frame's address each time a page finishes loading (`finished`), and a
// load that fails (`failed`) instead of spinning forever. A page may only go to https addresses;
// anything else is refused (`refused`). The owner may stop the page at an address of its own
// (`interceptNavigation(url)` answering true): that address is not loaded but reported
// (`intercepted`). A certificate error is never accepted.
WebEngineView {
    id: webView

    property var task: null
    property var interceptNavigation: null
    property int requestTimeout: 60000

    signal finished(string url)
    signal failed(string url, string message)
    signal refused(string url)
    signal intercepted(string url)

    function loadTask() {
        timeout.stop();
        loadHtml("", "about:blank");
        if (!task)
            return;
        if (task.html !== undefined) {
            loadHtml(task.html, task.baseUrl);
        } else if (task.url !== undefined) {
            url = task.url;
            timeout.restart();
        }
    }

    onTaskChanged: loadTask()

    onNavigationRequested: request => {
        const stop = webView.interceptNavigation ? webView.interceptNavigation(request.url.toString()) : false;
        const byView = request.navigationType === WebEngineNavigationRequest.TypedNavigation;
        switch (WebNavigationPolicy.decide(request.url, byView, stop)) {
        case WebNavigationPolicy.Accept:
            request.accept();
            break;
        case WebNavigationPolicy.Intercept:
            request.reject();
            webView.intercepted(request.url.toString());
            break;
        default:
            request.reject();
            webView.refused(request.url.toString());
            break;
        }
    }

    // A page that opens a new window is shown in this same view, by the same rules.
    onNewWindowRequested: request => {
        webView.url = request.requestedUrl;
    }

    onLoadingChanged: loadingInfo => {
        const address = loadingInfo.url.toString();
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
            timeout.stop();
            if (address !== "about:blank" && address.length > 0)
                webView.finished(address);
        } else if (loadingInfo.status === WebEngineView.LoadFailedStatus) {
            timeout.stop();
            webView.failed(address, loadingInfo.errorString);
        }
    }

    onCertificateError: error => error.rejectCertificate()

    Timer {
        id: timeout

        interval: webView.requestTimeout
        onTriggered: {
            webView.stop();
            webView.failed(webView.url.toString(), "The page did not load in time");
        }
    }
}

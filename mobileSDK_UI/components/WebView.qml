import QtQuick
import QtWebEngine
import mobileSDK_UI

// One web page in a screen. The task is either {html, baseUrl} (a page given as text whose
// relative links resolve against the base address) or {url} (a page loaded by address, given up
// after 60 seconds). The view first clears what it showed, then loads the task.
//
// It reports the main frame's address each time a page finishes loading (`finished`), and a
// load that fails (`failed`) instead of spinning forever; a page whose renderer ends (killed,
// crashed, out of memory), which leaves the view blank with no load signal, fails too, told
// first as such (`rendererEnded`). The customer's keys wait for the page's answer, and leave a
// page that gives none (PageKeyGate); a page that answers none of them for a while is told as
// not responding (`notResponding`) and, should it answer after all, as responding again
// (`respondingAgain`); it is never ended for that alone. No key reaches a document that was not
// on the screen as it was typed, in the page or in any of its frames. F6 and Shift+F6
// move the keys between the page and the controls around it, whatever the page does with keys
// (`keysEntered` tells when they come in). A page may only go to https addresses;
// anything else it starts, a new window included, is refused (`refused`). A task whose address
// or base is not https is refused before the engine sees it, and fails. The owner may stop the
// page at an address of its own (`interceptNavigation(url)` answering true): that address is not
// loaded but reported (`intercepted`). A certificate error is never accepted.
//
// Whatever else a page asks of the engine the view decides itself, so no system's installed
// dialog files decide it: a page's alert is handed to the owner (`pageMessage`) and held until
// `answerPageMessage()`; a confirm, prompt, HTTP authentication, file or colour picker, context
// menu, tooltip, full screen, permission (camera, microphone, location, notifications, screen),
// client certificate, protocol handler or file-system access is refused; a page never keeps the
// customer from leaving it.
WebEngineView {
    id: webView

    property var task: null
    property var interceptNavigation: null
    property int requestTimeout: 60000

    signal finished(string url)
    signal failed(string url, string message)
    // The page's renderer ended; `failed` follows.
    signal rendererEnded
    // The page answered none of the customer's keys for a while, or answered with nothing of its
    // own on the screen; it goes on as it is until the customer chooses: to wait (`waitForPage()`)
    // or to leave. `typed` (a TypedFate): whether what was typed reaches it, all, none or part.
    signal notResponding(int typed)
    // The page told as not responding answered: what waits reaches it once the keys are back in
    // it, what was dropped never does (`typed`, a TypedFate).
    signal respondingAgain(int typed)
    // The keys came into the page from around it.
    signal keysEntered
    signal refused(string url)
    signal intercepted(string url)
    // The page has a control of its own focused (`autofocus` as it loaded, or a script of its own
    // later), where what is typed goes once the view has the keyboard.
    signal focusedItself
    // The page's own alert: its host and text, as the page gave them.
    signal pageMessage(url origin, string text)

    // The alert the page waits on, if any.
    property var pendingMessage: null

    function answerPageMessage() {
        const message = webView.pendingMessage;
        webView.pendingMessage = null;
        if (message)
            message.dialogAccept();
    }

    // The customer chose to wait for the page told as not responding.
    function waitForPage() {
        keyGate.waitForPage();
    }

    function loadTask() {
        timeout.stop();
        webView.answerPageMessage();
        loadHtml("", "about:blank");
        if (!task)
            return;
        const address = task.html !== undefined ? task.baseUrl : task.url;
        if (!WebNavigationPolicy.isPageAddress(address)) {
            const text = String(address);
            webView.refused(text);
            webView.failed(text, "The page address is not https");
        } else if (task.html !== undefined) {
            loadHtml(task.html, address);
        } else {
            url = address;
            timeout.restart();
        }
    }

    // Whether the view goes on to `url`; a refused or stopped address is reported.
    function admits(url, byView) {
        const text = url.toString();
        const stop = webView.interceptNavigation ? webView.interceptNavigation(text) : false;
        switch (WebNavigationPolicy.decide(url, byView, stop)) {
        case WebNavigationPolicy.Accept:
            return true;
        case WebNavigationPolicy.Intercept:
            webView.intercepted(text);
            return false;
        default:
            webView.refused(text);
            return false;
        }
    }

    // Asked in a world of the view's own, which the page's scripts neither see nor answer in. The
    // engine applies `autofocus` at the page's first frame after its load, before it reports the
    // load finished (measured), so the answer holds the page's own choice.
    function askWhetherFocusedItself() {
        webView.runJavaScript("(() => { const focused = document.activeElement; "
                              + "return focused !== null && focused !== document.body && focused !== document.documentElement; })()",
                              WebEngineScript.ApplicationWorld, focused => {
                                  if (focused === true)
                                      webView.focusedItself();
                              });
    }

    // A page may focus a control later too (a script, once its step shows). While the view does
    // not have the keys the engine tells the page's scripts nothing of that, but it updates the
    // input method at every change of the page's focused element (measured: fields, buttons,
    // lists, links), so each update asks again. The page can cause an update only by moving its
    // own focus, and the answer comes from the view's own world.
    Connections {
        target: Qt.inputMethod
        function onCursorRectangleChanged() {
            if (!webView.activeFocus && !webView.loading && webView.task)
                webView.askWhetherFocusedItself();
        }
    }

    // Taken up once the event loop comes round: a screen may give the page and its base address
    // in two steps, and the first alone would be refused for want of an https base.
    onTaskChanged: Qt.callLater(webView.loadTask)

    onNavigationRequested: request => {
        if (webView.admits(request.url, request.navigationType === WebEngineNavigationRequest.TypedNavigation))
            request.accept();
        else
            request.reject();
    }

    // A new window is the page's own navigation: judged as such and, when allowed, shown in this
    // same view. It opens as the page asked for it, so a form posted into a new window stays a
    // post with its fields; loaded by its address instead it would turn into a bare request, and
    // count as typed by the view, which may load any data page.
    onNewWindowRequested: request => {
        if (webView.admits(request.requestedUrl, false))
            request.openIn(webView);
    }

    onLoadingChanged: loadingInfo => {
        const address = loadingInfo.url.toString();
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
            timeout.stop();
            if (address !== "about:blank" && address.length > 0) {
                webView.askWhetherFocusedItself();
                webView.finished(address);
            }
        } else if (loadingInfo.status === WebEngineView.LoadFailedStatus) {
            timeout.stop();
            webView.failed(address, loadingInfo.errorString);
        }
    }

    onCertificateError: error => error.rejectCertificate()

    // The alert the page waited on went with its renderer: it is dropped unanswered.
    onRenderProcessTerminated: {
        timeout.stop();
        webView.pendingMessage = null;
        webView.rendererEnded();
        webView.failed(webView.url.toString(), "The page's renderer ended");
    }

    settings.javascriptCanAccessClipboard: false
    settings.javascriptCanPaste: false
    settings.screenCaptureEnabled: false
    settings.fullScreenSupportEnabled: false
    // Touch selection draws no handle of the engine's own.
    touchHandleDelegate: Item {}

    onJavaScriptDialogRequested: request => {
        request.accepted = true;
        switch (request.type) {
        case JavaScriptDialogRequest.DialogTypeBeforeUnload:
            request.dialogAccept();
            return;
        case JavaScriptDialogRequest.DialogTypeAlert:
            // One at a time: a frame of another site may ask while the first waits.
            if (webView.pendingMessage === null) {
                webView.pendingMessage = request;
                webView.pageMessage(request.securityOrigin, request.message);
                return;
            }
            request.dialogAccept();
            return;
        default:
            request.dialogReject();
        }
    }
    onAuthenticationDialogRequested: request => {
        request.accepted = true;
        request.dialogReject();
    }
    onFileDialogRequested: request => {
        request.accepted = true;
        request.dialogReject();
    }
    onColorDialogRequested: request => {
        request.accepted = true;
        request.dialogReject();
    }
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    onFullScreenRequested: request => request.reject()
    onFeaturePermissionRequested: (securityOrigin, feature) => webView.grantFeaturePermission(securityOrigin, feature, false)
    onSelectClientCertificate: selection => selection.selectNone()
    onRegisterProtocolHandlerRequested: request => request.reject()
    onFileSystemAccessRequested: request => request.reject()

    // In every document of the page, its frames' too, from its creation: keys that reach a
    // document before it has shown are dropped there (resources/scripts/key-guard.js).
    Component.onCompleted: {
        const guard = WebEngine.script();
        guard.name = "keyGuard";
        guard.sourceCode = keyGate.guardScript;
        guard.injectionPoint = WebEngineScript.DocumentCreation;
        guard.worldId = WebEngineScript.ApplicationWorld;
        guard.runsOnSubFrames = true;
        webView.userScripts.insert(guard);
    }

    PageKeyGate {
        id: keyGate

        objectName: "keyGate"
        view: webView
        // Asked in a world of the view's own, which the page's scripts neither see nor hold up: when
        // the document was first shown, from the document's own clock to the wall clock now, and
        // whether its focus is in a frame.
        onAskPage: ask => webView.runJavaScript("(() => { const shown = globalThis.keyGuard ? keyGuard.shownAt() : Infinity; "
                                                + "const focused = document.activeElement; "
                                                + "return [Number.isFinite(shown) ? Date.now() - (performance.now() - shown) : null, "
                                                + "focused instanceof HTMLIFrameElement || focused instanceof HTMLFrameElement]; })()",
                                                WebEngineScript.ApplicationWorld,
                                                answer => keyGate.pageAnswered(ask, Array.isArray(answer),
                                                                               Array.isArray(answer) && typeof answer[0] === "number"
                                                                               ? answer[0] : Infinity,
                                                                               Array.isArray(answer) && answer[1] === true))
        onNotResponding: typed => webView.notResponding(typed)
        onRespondingAgain: typed => webView.respondingAgain(typed)
        onKeysEntered: webView.keysEntered()
    }

    Timer {
        id: timeout

        interval: webView.requestTimeout
        onTriggered: {
            webView.stop();
            webView.failed(webView.url.toString(), "The page did not load in time");
        }
    }

    // While the view is shown, a screen reader hears the text of the page's fields whole.
    PageTextRuns {
        view: webView
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import mobileSDK_UI
import ZelvoTest

// Single screens over a root that only holds the state the test picks. Entrances are driven by an
// AnimationController, so no test waits for them.
TestCase {
    id: testCase

    name: "Screens"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    visible: true
    when: windowShown
    width: 390
    height: 760

    Component {
        id: flowComponent

        ScreenFlow {}
    }
    Component { id: successComponent; ResultSuccessScreen { anchors.fill: parent } }
    Component { id: declineComponent; ResultDeclineScreen { anchors.fill: parent } }
    Component { id: threeDSecureComponent; ThreeDSecureScreen { anchors.fill: parent } }
    Component { id: apsComponent; ApsScreen { anchors.fill: parent } }
    Component { id: customerFieldsComponent; CustomerFieldsScreen { anchors.fill: parent } }
    Component { id: clarificationComponent; ClarificationFieldsScreen { anchors.fill: parent } }
    Component { id: loadingComponent; LoadingScreen { anchors.fill: parent } }
    Component { id: alertComponent; Popup { focus: true; width: 200; height: 100 } }

    Component {
        id: controllerComponent

        AnimationController {}
    }
    // One per test, made after the screen it drives.
    property AnimationController controller: null

    function makeFlow() {
        return createTemporaryObject(flowComponent, testCase);
    }

    function makeScreen(component, flow, properties) {
        const screen = createTemporaryObject(component, testCase,
                                             Object.assign({ "parentViewModel": flow.viewModel }, properties || {}));
        verify(screen !== null);
        return screen;
    }

    // Puts the entrance at `ms` milliseconds after its start.
    function entranceAt(animation, total, ms) {
        if (!controller || controller.animation !== animation)
            controller = createTemporaryObject(controllerComponent, testCase, { "animation": animation });
        controller.progress = ms / total;
    }

    function item(screen, name) {
        const found = findChild(screen, name);
        verify(found !== null, name);
        return found;
    }

    function cleanup() {
        controller = null;
    }

    // Result screens.

    function test_theSuccessEntranceFollowsItsSteps() {
        const flow = makeFlow();
        flow.finishPayment(false, false);
        const screen = makeScreen(successComponent, flow, { "startsAppearance": false });
        const steps = screen.appearance.animation;
        const total = 2300;
        const logo = item(screen, "logo");
        const title = item(screen, "title");
        const overview = item(screen, "overview");
        const done = item(screen, "doneButton");

        entranceAt(steps, total, 0);
        compare(logo.opacity, 0);
        verify(screen.appearance.headerOffset > 0, "the header starts a quarter of the screen lower");

        entranceAt(steps, total, 250);
        verify(logo.opacity > 0 && logo.opacity < 1);
        compare(title.opacity, 0);
        compare(screen.appearance.titleOffset, 20);

        entranceAt(steps, total, 1000);
        compare(logo.opacity, 1);
        compare(title.opacity, 1);
        compare(screen.appearance.titleOffset, 0);
        verify(screen.appearance.headerOffset > 0, "the header rises from 1.1 s");
        compare(overview.opacity, 0);

        entranceAt(steps, total, 1650);
        compare(screen.appearance.headerOffset, 0);
        verify(overview.opacity > 0 && overview.opacity < 1, "the card fades in from 1.4 s");
        verify(done.opacity > 0 && done.opacity < 1, "the button fades in from 1.6 s");
        compare(screen.appearance.footerOpacity, 0);

        entranceAt(steps, total, 1900);
        compare(overview.opacity, 1);

        entranceAt(steps, total, total);
        for (const name of ["overview", "resultTable", "doneButton"])
            compare(item(screen, name).opacity, 1, name);
        compare(screen.appearance.footerOpacity, 1);
        compare(screen.appearance.buttonOffset, 0);

        mouseClick(done);
        compare(flow.intents, ["success.close"]);
    }

    function test_theDeclineCloseButtonAppearsOnlyWithARetry_data() {
        return [
            { tag: "retry", tryAgain: true, closeOpacity: 1, intents: ["decline.closeTryAgain", "decline.tryAgain"],
              button: "Try again" },
            { tag: "no retry", tryAgain: false, closeOpacity: 0, intents: ["decline.close"], button: "Close" },
        ];
    }

    function test_theDeclineCloseButtonAppearsOnlyWithARetry(data) {
        const flow = makeFlow();
        flow.finishPayment(true, data.tryAgain);
        const screen = makeScreen(declineComponent, flow, { "startsAppearance": false });
        entranceAt(screen.appearance.animation, 2300, 1799);
        compare(item(screen, "closeButton").opacity, 0);
        entranceAt(screen.appearance.animation, 2300, 2300);
        const close = item(screen, "closeButton");
        compare(close.opacity, data.closeOpacity);
        compare(item(screen, "message").text, "Declined by the issuer");
        compare(findChild(item(screen, "mainButton"), "payButtonTitle").text, data.button);
        mouseClick(close);
        mouseClick(item(screen, "mainButton"));
        compare(flow.intents, data.intents);
    }

    // Page screens.

    // Whether the customer could meet the screen's page: seen, by the keys, or by a screen reader.
    function pageReached(screen) {
        const page = screen.webView.item;
        return screen.webView.visible && screen.webView.opacity > 0 && screen.webView.enabled &&
               page !== null && !page.Accessible.ignored;
    }

    // The frictionless page works without the customer: the spinner stands in its place from the
    // start, before its first load, and after every load, until the flow moves on.
    function test_aFrictionlessPageStaysBehindTheSpinnerFromTheStart() {
        const flow = makeFlow();
        flow.showThreeDSecurePage(2);
        const screen = makeScreen(threeDSecureComponent, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const page = screen.webView.item;
        verify(page !== null);
        compare(page.task.html, "<html><body>Enter the code</body></html>");
        compare(page.task.baseUrl.toString(), "https://acs.example/challenge");
        compare(page.loads, 1);
        verify(item(screen, "spinner").visible);
        verify(!pageReached(screen));

        page.navigate("https://acs.example/challenge");
        verify(item(screen, "spinner").visible);
        verify(!pageReached(screen));
        page.navigate("https://acs.example/next");
        page.navigate("https://pay.example/return?md=42");
        verify(!pageReached(screen));
        compare(flow.intents, ["threeDSecure(https://acs.example/challenge)", "threeDSecure(https://acs.example/next)",
                               "threeDSecure(https://pay.example/return?md=42)"]);

        // A state change that keeps the page does not load it again.
        flow.touchState();
        wait(0);
        compare(page.loads, 1);

        mouseClick(item(screen, "closeButton"));
        compare(flow.intents[flow.intents.length - 1], "threeDSecure.close");
        verify(item(screen, "spinner").visible, "the spinner stays until the flow moves on");
        verify(!pageReached(screen));
    }

    function test_aChallengePageStaysVisible_data() {
        return [{ tag: "challenge", type: 3 }, { tag: "version 1", type: 1 }, { tag: "no type", type: 0 }];
    }

    function test_aChallengePageStaysVisible(data) {
        const flow = makeFlow();
        flow.showThreeDSecurePage(data.type);
        const screen = makeScreen(threeDSecureComponent, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        verify(pageReached(screen));
        screen.webView.item.navigate("https://acs.example/challenge");
        compare(screen.webView.opacity, 1);
        verify(pageReached(screen));
        verify(!item(screen, "spinner").visible);
    }

    function test_aFailedPageShowsAWayOut_data() {
        return [
            { tag: "3-D Secure challenge", component: threeDSecureComponent, setUp: flow => flow.showThreeDSecurePage(3),
              close: "threeDSecure.close" },
            { tag: "3-D Secure version 1", component: threeDSecureComponent, setUp: flow => flow.showThreeDSecurePage(1),
              close: "threeDSecure.close" },
            { tag: "payment page", component: apsComponent, setUp: flow => flow.showPaymentPage("https://pay.example/aps"),
              close: "aps.close" },
        ];
    }

    function test_aFailedPageShowsAWayOut(data) {
        const flow = makeFlow();
        data.setUp(flow);
        const screen = makeScreen(data.component, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const failure = item(screen, "pageLoadError");
        verify(!failure.visible);
        screen.webView.item.failed("https://acs.example/challenge", "connection refused");
        verify(failure.visible);
        verify(!screen.webView.visible);
        const spinner = item(screen, "spinner");
        verify(!spinner.visible || spinner.opacity === 0);
        mouseClick(item(screen, "pageLoadErrorClose"));
        compare(flow.intents, [data.close]);
    }

    // Its view goes with the dead page (a screen reader could still reach the dead page's objects
    // through it), before the failure shows; a new page has a view again.
    function test_aPageThatStopsWorkingTakesItsViewAlongUntilTheNextPage_data() {
        return [
            { tag: "3-D Secure", component: threeDSecureComponent, setUp: flow => flow.showThreeDSecurePage(3),
              stopped: "The bank's page stopped working. Close it and try again.", next: null },
            { tag: "payment page", component: apsComponent, setUp: flow => flow.showPaymentPage("https://pay.example/aps"),
              stopped: "The payment page stopped working. Close it and try again.",
              next: flow => flow.showPaymentPage("https://pay.example/aps/again") },
        ];
    }

    function test_aPageThatStopsWorkingTakesItsViewAlongUntilTheNextPage(data) {
        const flow = makeFlow();
        data.setUp(flow);
        const screen = makeScreen(data.component, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const view = screen.webView.item;
        verify(view !== null);
        const failure = item(screen, "pageLoadError");
        let viewGoneAsTheFailureShowed = false;
        failure.visibleChanged.connect(() => viewGoneAsTheFailureShowed = screen.webView.item === null);
        view.stopWorking();
        compare(screen.webView.item, null, "the dead page's view stays");
        verify(viewGoneAsTheFailureShowed, "the failure showed beside the dead page's view");
        verify(failure.visible);
        compare(item(screen, "pageLoadErrorMessage").text, data.stopped);
        if (!data.next)
            return;
        data.next(flow);
        tryVerify(() => screen.webView.item !== null, testCase.eventBound, "a new page has no view");
        compare(screen.webView.item.task.url.toString(), "https://pay.example/aps/again");
    }

    // The frictionless page runs without the customer: a load that fails, before or after its
    // first one, or a renderer that ends leaves the spinner turning with no failure, and Close
    // asks first, as over a page that goes on. A challenge page shows its failure instead.
    function test_aFrictionlessPageThatFailsStaysBehindTheSpinner_data() {
        return [
            { tag: "fails to load", type: 2, loadedFirst: false, fail: page => page.failed("https://acs.example/challenge", "refused"),
              failure: false, close: "threeDSecure.close" },
            { tag: "fails after its first load", type: 2, loadedFirst: true,
              fail: page => page.failed("https://acs.example/challenge", "reset"), failure: false, close: "threeDSecure.close" },
            { tag: "its renderer ends", type: 2, loadedFirst: true, fail: page => page.stopWorking(), failure: false,
              close: "threeDSecure.close" },
            { tag: "its renderer ends before its first load", type: 2, loadedFirst: false, fail: page => page.stopWorking(),
              failure: false, close: "threeDSecure.close" },
            { tag: "a challenge page's renderer ends", type: 3, loadedFirst: true, fail: page => page.stopWorking(),
              failure: true, close: "threeDSecure.leave" },
        ];
    }

    function test_aFrictionlessPageThatFailsStaysBehindTheSpinner(data) {
        const flow = makeFlow();
        flow.showThreeDSecurePage(data.type);
        const screen = makeScreen(threeDSecureComponent, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const page = screen.webView.item;
        if (data.loadedFirst)
            page.navigate("https://acs.example/challenge");
        data.fail(page);
        compare(item(screen, "pageLoadError").visible, data.failure);
        compare(screen.returnPressesMainAction, data.failure);
        compare(item(screen, "spinner").visible, !data.failure);
        if (!data.failure)
            compare(screen.webView.opacity, 0, "the page stays hidden");
        const close = data.failure ? item(screen, "pageLoadErrorClose") : item(screen, "closeButton");
        mouseClick(close);
        compare(flow.intents[flow.intents.length - 1], data.close);
    }

    // A page that focused a control of its own as it loaded takes the keyboard from the screen's
    // title, where the screen placed it as it arrived; a keyboard the customer moved (to Close),
    // or that an alert holds, stays; a page that works unseen behind the spinner takes nothing.
    function test_aPageThatFocusedItsOwnControlTakesTheKeyboard_data() {
        const challenge = flow => flow.showThreeDSecurePage(3);
        return [
            { tag: "3-D Secure", component: threeDSecureComponent, setUp: challenge, takes: true },
            { tag: "payment page", component: apsComponent, setUp: flow => flow.showPaymentPage("https://pay.example/aps"),
              takes: true },
            { tag: "moved to Close", component: threeDSecureComponent, setUp: challenge, moved: "close", takes: false },
            { tag: "an alert open", component: threeDSecureComponent, setUp: challenge, moved: "alert", takes: false },
            { tag: "frictionless", component: threeDSecureComponent, setUp: flow => flow.showThreeDSecurePage(2),
              takes: false },
        ];
    }

    function test_aPageThatFocusedItsOwnControlTakesTheKeyboard(data) {
        const flow = makeFlow();
        data.setUp(flow);
        const screen = makeScreen(data.component, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const page = screen.webView.item;
        const title = item(screen, "title");
        tryVerify(() => title.activeFocus, testCase.eventBound, "the screen's title has the focus as it arrives");
        if (data.moved === "close")
            item(screen, "closeButton").forceActiveFocus(Qt.TabFocusReason);
        if (data.moved === "alert") {
            const alert = createTemporaryObject(alertComponent, testCase);
            alert.open();
            tryVerify(() => alert.opened, testCase.eventBound);
        }
        page.navigate(page.task.url !== undefined ? page.task.url : page.task.baseUrl);
        page.focusedItself();
        compare(page.activeFocus, data.takes);
        if (data.moved === "close")
            verify(item(screen, "closeButton").activeFocus);
        if (!data.moved && !data.takes)
            verify(title.activeFocus);
    }

    function test_thePaymentPageStartsThePaymentOnceWhenItSendsTheCustomerOn() {
        const flow = makeFlow();
        flow.showPaymentPage("https://pay.example/aps");
        const screen = makeScreen(apsComponent, flow, { "webViewSource": Qt.resolvedUrl("FakeWebView.qml") });
        const page = screen.webView.item;
        compare(page.task.url.toString(), "https://pay.example/aps");
        compare(item(screen, "title").text, "APS method");
        page.navigate("https://pay.example/aps");
        page.navigate("https://pay.example/aps/3ds");
        compare(flow.intents, []);
        page.navigate("https://merchant.example/back");
        page.navigate("https://merchant.example/back");
        compare(flow.intents, ["aps.executePayment"]);
    }

    // Field screens.

    function textInput(screen, name) {
        return findChild(findChild(screen, name), "textInput");
    }

    function test_withoutAnOpenRowTheTypedValuesAreSent() {
        const flow = makeFlow();
        flow.askForCustomerFields(false);
        const screen = makeScreen(customerFieldsComponent, flow);
        const pay = item(screen, "payButton");
        verify(pay.disabled);
        for (const [name, text] of [["city", "Riga"], ["zip", "1050"]]) {
            textInput(screen, name).forceActiveFocus();
            for (const key of text)
                keyClick(key);
        }
        verify(!pay.disabled);
        mouseClick(pay);
        compare(flow.intents[flow.intents.length - 1], "customerFields.send(city=Riga,zip=1050)");
        mouseClick(item(screen, "backButton"));
        compare(flow.intents[flow.intents.length - 1], "customerFields.back");
    }

    function test_anEmptyClarificationListIsAnsweredAtOnce() {
        const flow = makeFlow();
        flow.askForClarification(0);
        makeScreen(clarificationComponent, flow);
        compare(flow.intents, ["clarification.send()"]);
    }

    function test_clarificationValuesAreSentOnceEveryFieldIsFilled() {
        const flow = makeFlow();
        flow.askForClarification(2);
        const screen = makeScreen(clarificationComponent, flow);
        verify(findChild(screen, "backButton") === null || !findChild(screen, "backButton").visible);
        const pay = item(screen, "payButton");
        textInput(screen, "answer1").forceActiveFocus();
        keyClick("A");
        verify(pay.disabled);
        mouseClick(pay);
        compare(flow.intents, []);
        textInput(screen, "answer2").forceActiveFocus();
        keyClick("B");
        verify(!pay.disabled);
        mouseClick(pay);
        compare(flow.intents, ["clarification.send(answer1=A,answer2=B)"]);
    }

    // Loading.

    function test_theLoadingEntranceLooksTheSameEveryTime() {
        const flow = makeFlow();
        const screen = makeScreen(loadingComponent, flow, { "startsAppearance": false });
        const total = 1800;
        entranceAt(screen.appearance, total, 400);
        verify(item(screen, "dots").opacity > 0);
        compare(item(screen, "title").opacity, 0);
        compare(screen.titleOffset, 40);
        entranceAt(screen.appearance, total, 1300);
        compare(item(screen, "title").opacity, 1);
        compare(screen.titleOffset, 0);
        compare(item(screen, "cancelLink").opacity, 0);
        entranceAt(screen.appearance, total, total);
        for (const name of ["dots", "title", "subtitle", "cancelLink"])
            compare(item(screen, name).opacity, 1, name);

        // A second appearance starts from where the first ended.
        controller.destroy();
        controller = null;
        entranceAt(screen.appearance, total, 0);
        entranceAt(screen.appearance, total, total);
        for (const name of ["dots", "title", "subtitle", "cancelLink"])
            compare(item(screen, name).opacity, 1, name);
        compare(screen.subtitleOffset, 0);

        mouseClick(item(screen, "cancelLink"));
        compare(flow.intents, ["loading.close"]);
    }

    // Cancel Payment takes no keyboard focus before it has come in: Tab would land on nothing
    // the customer can see.
    function test_cancelPaymentIsATabStopOnlyOnceShown() {
        const flow = makeFlow();
        const screen = makeScreen(loadingComponent, flow, { "startsAppearance": false });
        const total = 1800;
        const cancel = item(screen, "cancelLink");
        for (const at of [0, 1000, 1300, 1600]) {
            entranceAt(screen.appearance, total, at);
            verify(!cancel.activeFocusOnTab, "at " + at + " ms, opacity " + cancel.opacity);
        }
        entranceAt(screen.appearance, total, total);
        verify(cancel.activeFocusOnTab);
    }
}

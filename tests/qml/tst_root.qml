import QtQuick
import QtQuick.Controls.Basic
import QtTest
import mobileSDK_UI
import ZelvoTest

TestCase {
    id: testCase

    name: "RootView"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    // A test case is hidden by default, and so would be what it creates.
    visible: true
    when: windowShown
    width: 390
    height: 720

    Component {
        id: flowComponent

        RootFlow {}
    }
    Component {
        id: rootComponent

        RootView {
            anchors.fill: parent
        }
    }
    Component {
        id: fieldComponent

        TextField {
            width: 200
            height: 40
        }
    }
    Component {
        id: backButtonComponent

        BackButton {
            property int taps: 0

            foregroundColor: "#FF0000"
            onTap: taps += 1
        }
    }

    Component {
        id: backgroundComponent

        BackgroundView {
            alignment: Qt.AlignCenter
            background: Rectangle {
                objectName: "behind"
                width: 40
                height: 20
                color: "#00FF00"
            }

            Rectangle {
                width: 100
                height: 60
                color: "#0000FF"
            }
        }
    }

    function makeRoot(flow) {
        const root = createTemporaryObject(rootComponent, testCase, { "viewModel": flow.viewModel });
        verify(root);
        // The card slides in when the component first shows.
        tryCompare(root.navigation.card.sheet, "y", testCase.height * 0.1, testCase.eventBound);
        return root;
    }

    // A button of the shown alert, once the dialog's row has placed it.
    function alertButton(root, index) {
        const button = findChild(root.alert.footer, "alertButton" + index);
        verify(button, "alert button " + index);
        tryVerify(() => !isPolishScheduled(root.alert.footer), testCase.eventBound);
        return button;
    }

    function test_alertIsModalAndOnlyItsButtonsAct() {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.initWithCard();
        const root = makeRoot(flow);
        flow.failInit("The connection was lost.");
        tryVerify(() => root.alert !== null && root.alert.opened, testCase.eventBound, "the alert opens");
        compare(root.alert.header.text, "Payment service problem");
        compare(findChild(root.alert.contentItem, "alertMessage").text,
                "The payment server could not be reached or sent an answer that could not be used. Please try again later.");

        // The backdrop and the card do nothing while the alert is up.
        mouseClick(root, 20, 20);
        mouseClick(root, root.width / 2, root.height - 20);
        compare(flow.viewModel.alertTitle, "Payment service problem");
        compare(flow.finishes.length, 0);

        mouseClick(alertButton(root, 0));
        compare(flow.finishes, ["withError(networkError,The connection was lost.)"]);
        tryCompare(root.alert, "visible", false, testCase.eventBound);
    }

    function test_backdropTapAsksBeforeClosing() {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.initWithCard();
        const root = makeRoot(flow);
        compare(root.alert, null, "no alert is made before one is wanted");

        mouseClick(root, 20, 20);
        tryVerify(() => root.alert !== null && root.alert.opened, testCase.eventBound, "the close warning opens");
        const warning = root.alert;
        compare(root.alert.header.text, "Cancel this payment?");
        compare(alertButton(root, 0).contentItem.text, "Continue payment");
        compare(alertButton(root, 1).contentItem.text, "Cancel payment");

        mouseClick(alertButton(root, 0));
        tryCompare(root.alert, "visible", false, testCase.eventBound);
        compare(flow.finishes, []);

        mouseClick(root, 20, 20);
        tryCompare(root.alert, "opened", true, testCase.eventBound);
        compare(root.alert, warning, "the alert made first is shown again");
        mouseClick(alertButton(root, 1));
        compare(flow.finishes, ["byUser"]);
    }

    function test_tapOnTheCardEndsEditing() {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.initWithCard();
        const root = makeRoot(flow);
        const field = createTemporaryObject(fieldComponent, root.navigation.screen);
        field.forceActiveFocus();
        verify(field.activeFocus);

        mouseClick(root, root.width / 2, root.height - 20);
        verify(!field.activeFocus);
        verify(root.alert === null || !root.alert.visible, "a card tap is no close request");
    }

    function test_backButtonTapsAndReadsAsBack() {
        const button = createTemporaryObject(backButtonComponent, testCase);
        verify(button);
        const arrow = findChild(button, "arrow");
        verify(!arrow.isNull, "the SDK ships the arrow");
        verify(button.width > 0 && button.height > 0);
        compare(button.Accessible.name, "Back");
        mouseClick(button);
        compare(button.taps, 1);
    }

    function test_backgroundSitsBehindWithItsAlignment() {
        const view = createTemporaryObject(backgroundComponent, testCase);
        verify(view);
        compare(view.width, 100);
        compare(view.height, 60);
        const behind = view.background;
        compare(behind.parent, view);
        verify(behind.z < 0);
        compare(behind.x, 30);
        compare(behind.y, 20);
        view.alignment = Qt.AlignTop | Qt.AlignLeft;
        compare(behind.x, 0);
        compare(behind.y, 0);
    }
}

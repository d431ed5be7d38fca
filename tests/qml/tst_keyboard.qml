import QtQuick
import QtQuick.Layouts
import QtTest
import mobileSDK_UI

// The SDK's controls from the keyboard: Tab reaches each in the order they are laid out, Space
// and Return press them, the focused one shows its ring, a disabled one is passed over and says
// why; an alert takes the focus and gives it back; a focused control below the fold scrolls in.
TestCase {
    id: testCase

    name: "Keyboard"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    when: windowShown
    visible: true
    width: 375
    height: 640

    property var presses: ({})

    function pressed(name) {
        presses[name] = (presses[name] || 0) + 1;
    }

    Column {
        id: controls

        x: 10
        y: 10
        spacing: 8

        // Focused first; every control below follows it in Tab order.
        Item {
            id: start

            objectName: "start"
            width: 1
            height: 1
            activeFocusOnTab: true
        }
        CloseButton { objectName: "close"; onTapped: testCase.pressed("close") }
        BackButton { objectName: "back"; foregroundColor: "black"; onTap: testCase.pressed("back") }
        PayButton { objectName: "payDisabled"; width: 300; title: "Pay"; disabled: true; onActivated: testCase.pressed("payDisabled") }
        PayButton { objectName: "pay"; width: 300; title: "Pay"; onActivated: testCase.pressed("pay") }
        LinkButton { objectName: "link"; text: "Delete"; onTapped: testCase.pressed("link") }
        CheckBox { objectName: "check"; text: "Save card"; onClicked: testCase.pressed("check") }
        InfoButton { objectName: "info"; onTapped: testCase.pressed("info") }
        PaymentDetailsButton { objectName: "details"; width: 300; text: "Payment details"; onClicked: testCase.pressed("details") }
        ApplePayButton { objectName: "wallet"; width: 300; onTapped: testCase.pressed("wallet") }
    }

    SdkAlert {
        id: alert

        property var pressedButtons: []

        objectName: "keyAlert"
        title: "Close the payment?"
        buttons: [{ "text": "Cancel", "isCancel": true }, { "text": "Close" }]
        onButtonPressed: index => {
            pressedButtons.push(index);
            alert.close();
        }
    }

    function init() {
        presses = {};
        start.forceActiveFocus();
    }

    function ringOf(control) {
        return findChild(control, "focusRing");
    }

    function test_tabReachesEachEnabledControlInOrderAndKeysPressIt_data() {
        return [
            { tag: "close", key: Qt.Key_Space },
            { tag: "back", key: Qt.Key_Return },
            { tag: "pay", key: Qt.Key_Return },
            { tag: "link", key: Qt.Key_Space },
            { tag: "check", key: Qt.Key_Return },
            { tag: "info", key: Qt.Key_Enter },
            { tag: "details", key: Qt.Key_Space },
            { tag: "wallet", key: Qt.Key_Return },
        ];
    }

    function test_tabReachesEachEnabledControlInOrderAndKeysPressIt(data) {
        const order = test_tabReachesEachEnabledControlInOrderAndKeysPressIt_data().map(row => row.tag);
        for (let i = 0; i <= order.indexOf(data.tag); ++i)
            keyClick(Qt.Key_Tab);
        const control = findChild(controls, data.tag);
        verify(control.activeFocus, data.tag + " has the focus after " + (order.indexOf(data.tag) + 1) + " Tabs");
        verify(ringOf(control).visible, "its ring shows");
        compare(ringOf(control).border.color, control.focusRingColor);
        keyClick(data.key);
        compare(presses[data.tag], 1, "pressed once");
        verify(ringOf(control).visible, "the ring stays while it keeps the focus");
    }

    function test_theCheckBoxTogglesByKeyAsByTap() {
        const box = findChild(controls, "check");
        box.checked = false;
        box.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Space);
        verify(box.checked);
        keyClick(Qt.Key_Return);
        verify(!box.checked);
        mouseClick(box);
        verify(box.checked);
        compare(box.Accessible.role, Accessible.CheckBox);
    }

    function test_aDisabledButtonIsNoTabStopIgnoresKeysAndSaysWhy() {
        const disabled = findChild(controls, "payDisabled");
        const enabled = findChild(controls, "pay");
        findChild(controls, "back").forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(enabled.activeFocus, "Tab passes over the disabled button");
        disabled.forceActiveFocus();
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Space);
        disabled.press();
        compare(presses["payDisabled"], undefined);
        verify(disabled.Accessible.description.length > 0, "a disabled button says why");
        compare(enabled.Accessible.description, "", "an enabled one says nothing");
        compare(disabled.Accessible.role, Accessible.Button);
    }

    function test_aTapShowsNoRing() {
        const pay = findChild(controls, "pay");
        mouseClick(pay);
        compare(presses["pay"], 1);
        verify(!ringOf(pay).visible);
        keyClick(Qt.Key_Tab);
        keyClick(Qt.Key_Tab, Qt.ShiftModifier);
        verify(pay.activeFocus);
        verify(ringOf(pay).visible);
    }

    function test_anAlertTakesTheFocusOnItsDefaultButtonKeepsTabAndGivesTheFocusBack() {
        const link = findChild(controls, "link");
        link.forceActiveFocus(Qt.TabFocusReason);
        alert.pressedButtons = [];
        alert.open();
        tryCompare(alert, "opened", true, testCase.eventBound);
        const named = name => {
            for (let i = 0; i < alert.footer.children.length; ++i) {
                if (alert.footer.children[i].objectName === name)
                    return alert.footer.children[i];
            }
            return null;
        };
        const cancel = named("keyAlertButton0");
        const close = named("keyAlertButton1");
        verify(close.activeFocus, "the default button has the focus");
        keyClick(Qt.Key_Tab);
        verify(cancel.activeFocus);
        keyClick(Qt.Key_Tab);
        verify(close.activeFocus, "Tab stays in the alert");
        keyClick(Qt.Key_Escape);
        compare(alert.pressedButtons, [0], "Escape is the cancel button");
        tryCompare(alert, "visible", false, testCase.eventBound);
        verify(link.activeFocus, "the focus went back");
        compare(presses["link"], undefined, "no key reached the control behind");

        alert.open();
        tryCompare(alert, "opened", true, testCase.eventBound);
        keyClick(Qt.Key_Return);
        compare(alert.pressedButtons, [0, 1], "Return presses the focused button");
        tryCompare(alert, "visible", false, testCase.eventBound);
        verify(link.activeFocus);
    }

    Component {
        id: tallSheet

        BottomCardViewContent {
            width: 300
            height: 200

            header: Item { width: 300; height: 20 }

            Item { implicitHeight: 600; implicitWidth: 300 }
            PayButton { objectName: "belowTheFold"; Layout.fillWidth: true; title: "Pay" }
        }
    }

    function test_aControlFocusedBelowTheFoldIsScrolledIntoView() {
        const sheet = createTemporaryObject(tallSheet, testCase, { "y": 400 });
        const button = findChild(sheet, "belowTheFold");
        const flickable = button.parent.parent.parent;
        compare(flickable.contentY, 0);
        button.forceActiveFocus(Qt.TabFocusReason);
        const top = button.mapToItem(flickable, 0, 0).y;
        verify(top >= 0 && top + button.height <= flickable.height,
               "shown in the sheet: " + top + " of " + flickable.height);
    }
}

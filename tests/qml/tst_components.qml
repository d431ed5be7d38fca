import QtQuick
import QtTest
import mobileSDK_UI

TestCase {
    id: testCase

    name: "Components"
    when: windowShown
    visible: true
    width: 375
    height: 300

    PayButton {
        id: payButton

        property int taps: 0

        width: 300
        title: "Pay"
        amountText: "10.00 EUR"
        onActivated: taps += 1
    }

    AttributedText {
        id: agreement

        property var opened: []

        y: 80
        width: 300
        text: "<a href=\"https://example.com/terms\">terms</a>"
        onOpenLink: url => opened.push(url)
    }

    function test_payButtonActsOnlyWhenEnabled() {
        payButton.taps = 0;
        payButton.disabled = true;
        mouseClick(payButton);
        compare(payButton.taps, 0, "a disabled button ignores taps");
        payButton.disabled = false;
        mouseClick(payButton);
        compare(payButton.taps, 1);
        compare(payButton.Accessible.name, "Pay 10.00 EUR");
    }

    // What the customer sees of an item: its opacity times that of every item it is drawn in.
    function shownOpacity(item) {
        let opacity = 1;
        for (let part = item; part !== null && part !== payButton.parent; part = part.parent)
            opacity *= part.opacity;
        return opacity;
    }

    function test_aDisabledButtonIsFadedWholeLabelIncluded() {
        for (const disabled of [true, false]) {
            payButton.disabled = disabled;
            const expected = disabled ? 0.3 : 1;
            compare(shownOpacity(findChild(payButton, "payButtonTitle")), expected, "title, disabled " + disabled);
            compare(shownOpacity(findChild(payButton, "payButtonAmount")), expected, "amount, disabled " + disabled);
            compare(shownOpacity(findChild(payButton, "payButtonFace").children[0]), expected, "background");
        }
    }

    function test_aTappedLinkGoesToTheOwnersHandler() {
        agreement.opened = [];
        mouseClick(agreement, 5, agreement.height / 2);
        compare(agreement.opened.length, 1);
        compare(agreement.opened[0], "https://example.com/terms");
    }

    function test_onlyHttpAndHttpsLinksAreOpened() {
        verify(!LinkOpener.open("javascript:alert(1)"));
        verify(!LinkOpener.open("file:///etc/passwd"));
    }
}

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

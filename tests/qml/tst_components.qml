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

    // What the customer sees of an item drawn in `color`: its opacity times that of every item it
    // is drawn in, laid over the button's surface.
    function shownColor(item, color) {
        let opacity = 1;
        for (let part = item; part !== null && part !== payButton.parent; part = part.parent)
            opacity *= part.opacity;
        return Qt.tint(payButton.surfaceColor, Qt.rgba(color.r, color.g, color.b, color.a * opacity));
    }

    function fuzzyCompareColor(actual, expected, what) {
        for (const channel of ["r", "g", "b"])
            fuzzyCompare(actual[channel], expected[channel], 1 / 255, what + " " + channel);
    }

    // A disabled face looks as the whole face at 30 % over the button's surface: the label too.
    function test_aDisabledButtonIsFadedWholeLabelIncluded() {
        for (const disabled of [true, false]) {
            payButton.disabled = disabled;
            const alpha = disabled ? 0.3 : 1;
            const brand = Theme.brandPrimary;
            const background = findChild(payButton, "payButtonFace").children[0];
            fuzzyCompareColor(shownColor(background, background.color),
                              Qt.tint(payButton.surfaceColor, Qt.rgba(brand.r, brand.g, brand.b, alpha)),
                              "background, disabled " + disabled);
            for (const part of ["payButtonTitle", "payButtonAmount"]) {
                const label = findChild(payButton, part);
                fuzzyCompareColor(shownColor(label, label.color),
                                  Qt.tint(payButton.surfaceColor, Qt.rgba(1, 1, 1, alpha)), part + ", disabled " + disabled);
            }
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

import QtQuick
import QtTest
import mobileSDK_UI
import ZelvoTest

TestCase {
    id: testCase

    name: "PaymentMethods"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    visible: true
    when: windowShown
    width: 390
    height: 1000

    Component {
        id: flowComponent

        MethodsFlow {}
    }
    Component {
        id: screenComponent

        PaymentMethodsScreen {
            width: testCase.width
            height: testCase.height
        }
    }

    function showScreen() {
        const flow = createTemporaryObject(flowComponent, testCase);
        flow.initWithSavedCards();
        const screen = createTemporaryObject(screenComponent, testCase, { "parentViewModel": flow.viewModel });
        tryVerify(() => findChild(screen, "row_card") !== null, testCase.eventBound, "the rows are shown");
        waitForRendering(screen);
        return { flow: flow, screen: screen };
    }

    function typeInto(row, name, keys) {
        const input = findChild(findChild(row, name), "textInput");
        verify(input, name);
        input.forceActiveFocus();
        for (let i = 0; i < keys.length; ++i)
            keyClick(keys[i]);
    }

    function test_openTheCardRowTypeACardAndPay() {
        const shown = showScreen();
        const row = findChild(shown.screen, "row_card");
        verify(findChild(row, "cardNumber") === null, "the first saved card is open, not the card row");

        mouseClick(findChild(row, "cellHeader"));
        tryVerify(() => findChild(row, "cardNumber") !== null, testCase.eventBound, "the new-card form opened");
        const payButton = findChild(row, "payButton");
        verify(payButton.disabled);

        typeInto(row, "cardNumber", "4242424242424242");
        typeInto(row, "cardHolder", "ANN LEE");
        typeInto(row, "expiry", "1228");
        typeInto(row, "cvv", "123");
        tryVerify(() => !payButton.disabled, testCase.eventBound, "every card field is valid");

        mouseClick(payButton);
        compare(shown.flow.requests, ["newCardSale(123,4242424242424242,2028,12,ANN LEE,false,-)"]);
    }

    function test_returnInAnIncompleteFormFocusesTheFirstFieldToCorrect_data() {
        return [
            { tag: "a wrong number", number: "4242424242424241", holder: "ANN LEE", expected: "cardNumber",
              message: "card number", byReturn: true },
            { tag: "an untouched holder", number: "4242424242424242", holder: "", expected: "cardHolder",
              message: "required field", byReturn: true },
            { tag: "the disabled Pay pressed by an assistive tool", number: "4242424242424241", holder: "ANN LEE",
              expected: "cardNumber", message: "card number", byReturn: false },
        ];
    }

    // Return in the last input of a form that cannot go on, or its disabled main action pressed by
    // an assistive tool: the first input to correct takes the focus and its message is in its
    // description, an untouched empty input's too.
    function test_returnInAnIncompleteFormFocusesTheFirstFieldToCorrect(data) {
        const shown = showScreen();
        const row = findChild(shown.screen, "row_card");
        mouseClick(findChild(row, "cellHeader"));
        tryVerify(() => findChild(row, "cardNumber") !== null, testCase.eventBound, "the new-card form opened");
        typeInto(row, "cardNumber", data.number);
        if (data.holder.length > 0)
            typeInto(row, "cardHolder", data.holder);
        typeInto(row, "expiry", "1228");
        typeInto(row, "cvv", "123");
        if (data.byReturn) {
            keyClick(Qt.Key_Return);
        } else {
            const payButton = findChild(row, "payButton");
            verify(payButton.disabled);
            payButton.press();
        }
        const field = findChild(row, data.expected);
        const input = findChild(field, "textInput");
        tryVerify(() => input.activeFocus, testCase.eventBound, "the first input to correct has the focus");
        verify(field.field.accessibleDescription.toLowerCase().indexOf(data.message) >= 0,
               field.field.accessibleDescription);
        compare(shown.flow.requests, [], "nothing was paid");
    }

    // The floating label of every input rises above the text it holds, the hidden code's too.
    function test_aFloatingLabelNeverCoversTheText() {
        const shown = showScreen();
        const row = findChild(shown.screen, "row_5");
        typeInto(row, "cvv", "123");
        const field = findChild(row, "cvv");
        const label = findChild(field, "label");
        const input = findChild(field, "textInput");
        compare(input.text, "123");
        tryVerify(() => label.mapToItem(field, 0, label.height).y <= input.mapToItem(field, 0, 0).y, testCase.eventBound,
                  "the label sits above the text");
    }

    function test_deleteASavedCardThroughTheAlert() {
        const shown = showScreen();
        const row = findChild(shown.screen, "row_5");
        const deleteLink = findChild(row, "deleteLink");
        verify(deleteLink && deleteLink.visible);
        const form = findChild(row, "cellContent").item;
        compare(form.deleteAlert, null, "the alert is made when first asked for");

        mouseClick(deleteLink);
        tryVerify(() => form.deleteAlert !== null && form.deleteAlert.opened, testCase.eventBound, "the alert asks first");
        const alert = form.deleteAlert;
        mouseClick(findChild(alert.footer, "deleteAlertButton0"));
        tryVerify(() => !alert.visible, testCase.eventBound);
        compare(shown.flow.removed.length, 0, "cancel removes nothing");

        mouseClick(deleteLink);
        tryVerify(() => alert.opened, testCase.eventBound);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !alert.visible, testCase.eventBound, "escape closes the alert");
        compare(shown.flow.removed.length, 0);

        mouseClick(deleteLink);
        tryVerify(() => alert.opened, testCase.eventBound, "the alert opens again after escape");
        compare(form.deleteAlert, alert, "the same alert each time");
        mouseClick(findChild(alert.footer, "deleteAlertButton1"));
        compare(shown.flow.removed, ["5"]);
        shown.flow.answerRemoval(true);
        tryVerify(() => findChild(shown.screen, "row_5") === null, testCase.eventBound, "the card left the list");
        verify(findChild(shown.screen, "row_6") !== null);
    }

    function test_detailsOpenAboveTheirButton() {
        const view = createTemporaryObject(detailsComponent, testCase);
        const rows = findChild(view, "detailRows");
        const button = findChild(view, "detailsButton");
        verify(!rows.visible);
        compare(findChild(button, "detailsButtonText").text, Texts.getString("title_payment_information_screen"));
        mouseClick(button);
        verify(rows.visible);
        tryVerify(() => rows.y < button.y, testCase.eventBound, "the rows open above the button");
        compare(findChild(button, "detailsButtonText").text, Texts.getString("button_hide_details"));
        const values = findChild(rows, "detailValue");
        verify(values.font.bold, "a copyable value is bold");
        mouseClick(button);
        verify(!rows.visible);
    }

    // Pressed by key, the details button tells its new state, and the name it now shows when that
    // changed with it: a screen reader keeps the name it heard.
    function test_theDetailsButtonIsToldByTheNameItShows() {
        const view = createTemporaryObject(detailsComponent, testCase);
        const button = findChild(view, "detailsButton");
        button.forceActiveFocus();
        verify(button.expansionNotice !== null);
        keyClick(Qt.Key_Space);
        tryCompare(button.expansionNotice, "message", Texts.getString("button_hide_details") + ". Expanded", testCase.eventBound);
        keyClick(Qt.Key_Space);
        tryCompare(button.expansionNotice, "message", Texts.getString("title_payment_information_screen") + ". Collapsed", testCase.eventBound);
    }

    function test_cellTogglesOnlyWhenCollapsible() {
        const cell = createTemporaryObject(cellComponent, testCase, { "isCollapsible": false });
        const header = findChild(cell, "cellHeader");
        compare(header.Accessible.name, "Saved card 4242 **** 4242");
        compare(header.background.color, Theme.methodCellHeaderBackground);
        verify(!findChild(cell, "chevron").visible);
        mouseClick(header);
        compare(cell.taps, 0, "a single row does not toggle");

        cell.isCollapsible = true;
        verify(findChild(cell, "chevron").visible);
        mouseClick(header);
        compare(cell.taps, 1);
        compare(cell.height, Theme.paymentMethodButtonHeight, "closed, the cell is its header");

        cell.isExpanded = true;
        compare(header.background.color, Theme.methodCellBackground);
        verify(findChild(cell, "cellContent").item !== null);
    }

    Component {
        id: cellComponent

        PaymentMethodCell {
            property int taps: 0

            width: 300
            methodTitle: "4242 **** 4242"
            isSavedAccount: true
            content: Component {
                Rectangle { height: 40 }
            }
            onTapped: taps += 1
        }
    }

    Component {
        id: detailsComponent

        PaymentDetailsView {
            width: 300
            details: [{ "label": "Payment ID", "description": "order-17", "canCopy": true }]
        }
    }
}

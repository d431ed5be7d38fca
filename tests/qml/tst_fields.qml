import QtQuick
import QtTest
import mobileSDK_UI

TestCase {
    id: testCase

    name: "Fields"
    visible: true
    when: windowShown
    width: 360
    height: 330

    Component {
        id: formComponent

        CardFormSample {}
    }

    function textInput(form, name) {
        return findChild(findChild(form, name), "textInput");
    }

    function typeKeys(keys) {
        for (let i = 0; i < keys.length; ++i)
            keyClick(keys[i]);
    }

    function test_expiryIsMaskedAsItIsTyped() {
        const form = createTemporaryObject(formComponent, testCase);
        const expiry = textInput(form, "expiry");
        expiry.forceActiveFocus();
        const shown = [];
        for (const key of "12259") {
            keyClick(key);
            shown.push(expiry.text);
        }
        compare(shown, ["1", "12", "12/2", "12/25", "12/25"]);
        compare(findChild(form, "expiryInput").text, "1225");
    }

    function test_cvvIsHiddenAndThreeDigitsWithoutBrand() {
        const form = createTemporaryObject(formComponent, testCase);
        const cvv = textInput(form, "cvv");
        cvv.forceActiveFocus();
        typeKeys("12a34");
        compare(cvv.text, "123");
        compare(cvv.echoMode, TextInput.Password);
        verify(cvv.displayText.indexOf("1") < 0);
    }

    function test_cardNumberTakesDigitsOnlyUpToNineteen() {
        const form = createTemporaryObject(formComponent, testCase);
        const number = textInput(form, "cardNumber");
        number.forceActiveFocus();
        typeKeys("4242-4242 4242424242424242");
        compare(form.cardNumberInput.text, "4242424242424242424");
    }

    function test_errorLineWaitsForEditingToEnd() {
        const form = createTemporaryObject(formComponent, testCase);
        const cvvField = findChild(form, "cvv");
        const message = findChild(cvvField, "message");
        textInput(form, "cvv").forceActiveFocus();
        typeKeys("1");
        verify(!message.visible);
        textInput(form, "holder").forceActiveFocus();
        verify(message.visible);
        compare(message.text, Texts.getString("message_invalid_cvv"));
    }
}

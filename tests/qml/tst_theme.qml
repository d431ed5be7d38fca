import QtQuick
import QtTest
import mobileSDK_UI

TestCase {
    id: testCase

    name: "Theme"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    // A test case is hidden by default, and so would be what it creates: the sample is drawn.
    visible: true
    when: windowShown
    width: 400
    height: 300

    Component {
        id: sampleComponent

        ThemeSample {}
    }
    Component {
        id: guessedFormat

        Text {}
    }

    function test_sampleReadsThemeRolesAndTextKeys() {
        const sample = createTemporaryObject(sampleComponent, testCase);
        verify(sample);
        verify(!Theme.isDark);
        verify(Qt.colorEqual(sample.color, "#FFFFFF"));
        const title = findChild(sample, "title");
        compare(title.text, "Payment Methods");
        verify(Qt.colorEqual(title.color, "#000000"));
        const button = findChild(sample, "payButton");
        compare(button.height, 45);
        compare(button.radius, 8);
        verify(Qt.colorEqual(button.color, "#00579E"));
        const icon = findChild(sample, "brandIcon");
        tryCompare(icon, "status", Image.Ready, testCase.eventBound);
        verify(String(icon.source).endsWith("card_visa.svg"));

        waitForRendering(sample);
        const picture = grabImage(sample);
        verify(Qt.colorEqual(picture.pixel(30, 110), "#00579E"));
    }

    function test_textsFromOutsideAreShownAsPlainText() {
        const sample = createTemporaryObject(sampleComponent, testCase);
        const shown = findChild(sample, "providerText");
        compare(shown.textFormat, Text.PlainText);
        compare(shown.text, "<b>Provider</b> text");
        // The same text with its format guessed would drop the tags from what is drawn.
        const guessed = createTemporaryObject(guessedFormat, testCase, {
            "text": sample.providerText
        });
        verify(shown.implicitWidth > guessed.implicitWidth);
    }

    function test_lookupsAreCallableFromQml() {
        compare(Texts.getString("title_expiry"), "MM/YY");
        compare(Texts.getString("no_such_key"), "no_such_key");
        compare(Texts.getOverriddenString("tokenize_label", "EN"), "Card saving");
        compare(Texts.getOverriddenString("tokenize_label", undefined), "Saving the card");
        compare(Texts.getOverriddenString("tokenize_label", null), "Saving the card");
    }
}

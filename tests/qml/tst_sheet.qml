import QtQuick
import QtTest
import mobileSDK_UI

TestCase {
    name: "Sheet"
    // How long a test waits for what it expects: far beyond what any machine takes, so that only
    // a fault runs into it.
    readonly property int eventBound: 180000
    when: windowShown
    visible: true
    width: 400
    height: 800

    BottomCardView {
        id: card

        property int dismissals: 0

        width: 400
        height: 800
        cardShown: false
        onDismissRequested: dismissals += 1

        Rectangle {
            id: inside
            anchors.fill: parent
            color: "white"
        }
    }

    Component {
        id: checkBoxComponent
        CheckBox { text: "Save card" }
    }

    function sheet() {
        return findChild(card, "sheet");
    }

    function test_geometryFollowsTheShownFlag() {
        card.cardShown = false;
        tryCompare(sheet(), "y", 880, eventBound);
        compare(sheet().height, 0);
        card.cardShown = true;
        tryCompare(sheet(), "y", 80, eventBound);
        compare(sheet().height, 720);
    }

    function test_aTapOnTheBackdropDismissesButATapOnTheSheetDoesNot() {
        card.cardShown = true;
        tryCompare(sheet(), "y", 80, eventBound);
        card.dismissals = 0;
        mouseClick(card, 200, 40);
        compare(card.dismissals, 1);
        mouseClick(card, 200, 400);
        compare(card.dismissals, 1);
    }

    function test_checkBoxFlipsOnEveryTap() {
        const box = createTemporaryObject(checkBoxComponent, this);
        verify(!box.checked);
        mouseClick(box);
        verify(box.checked);
        verify(findChild(box, "checkmark").visible);
        mouseClick(box);
        verify(!box.checked);
    }
}

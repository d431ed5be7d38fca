import QtQuick
import mobileSDK_UI

// Shows the screen of the root state in the bottom card. A tap on the dimmed backdrop asks to
// close the flow; a tap on the card ends text editing. Escape presses the screen's close
// control, or asks to close the flow as the backdrop does when the screen has none. Return that
// no control of the screen took presses the screen's main action when the screen asks for it
// (`returnPressesMainAction`: a result screen, whose focus rests on its title).
// A screen that takes another's place ignores Escape, Return and the backdrop for a moment, as
// an alert that replaces another does: a key meant for the screen before (the processing screen
// as its result arrives) must not act on the new one. So does a part of a screen that takes
// another part's place as a new screen (a page's failure in place of the page): a screen reader's
// bridge hands the application each key only once the screen reader has seen it, with no time of
// its own, so a key pressed on the page can arrive after the failure took the focus.
Item {
    id: navigation

    required property RootViewModelProtocol rootViewModel
    // False until the component first shows: the card then slides in.
    property bool cardShown: false

    readonly property alias viewModel: navigationModel
    readonly property alias card: card
    readonly property alias screen: screenLoader

    // False for a moment after a screen took another's place.
    readonly property bool takesPresses: !arrivalHold.running

    Keys.onEscapePressed: {
        if (!navigation.takesPresses)
            return;
        if (!KeyboardFocus.pressCloseControl(screenLoader.item))
            navigationModel.close();
    }
    Keys.onReturnPressed: event => navigation.returnPressed(event)
    Keys.onEnterPressed: event => navigation.returnPressed(event)

    function returnPressed(event) {
        const screen = screenLoader.item;
        event.accepted = screen !== null && screen.returnPressesMainAction === true;
        if (event.accepted && navigation.takesPresses)
            KeyboardFocus.pressMainAction(screen);
    }

    // On Qt's animation clock, which tests drive; as long as an alert's hold.
    PauseAnimation {
        id: arrivalHold

        objectName: "arrivalHold"
        duration: 500
    }

    NavigationComponentViewModel {
        id: navigationModel

        parentViewModel: navigation.rootViewModel
    }

    BottomCardView {
        id: card

        anchors.fill: parent
        cardShown: navigation.cardShown
        screenProportion: 0.9
        onDismissRequested: {
            if (navigation.takesPresses)
                navigationModel.close();
        }
        onSheetTapped: navigation.endEditing()

        Loader {
            id: screenLoader

            objectName: "screen"
            anchors.fill: parent
            // The screen's name; a change of name replaces the screen as a whole.
            property string shownScreen: ""

            // The screen's parts (its title among them) are made after the screen itself.
            onLoaded: Qt.callLater(navigation.nameSheet)
        }
    }

    Connections {
        target: ScreenAnnouncer
        function onAnnounced(part) {
            for (let above = part ? part.parent : null; above; above = above.parent) {
                if (above === screenLoader.item) {
                    arrivalHold.restart();
                    return;
                }
            }
        }
    }

    Component {
        id: emptyScreen

        Item {}
    }

    function showCurrentScreen() {
        if (screenLoader.shownScreen === navigationModel.currentScreen && screenLoader.item)
            return;
        if (screenLoader.item)
            arrivalHold.restart();
        screenLoader.shownScreen = navigationModel.currentScreen;
        const source = navigationModel.screenSource;
        if (source.toString() === "")
            screenLoader.sourceComponent = emptyScreen;
        else
            screenLoader.setSource(source, { "parentViewModel": navigation.rootViewModel });
    }

    function nameSheet() {
        card.title = ScreenAnnouncer.titleOf(screenLoader.item);
    }

    // Ends editing of whatever text field has the focus; nothing else happens.
    function endEditing() {
        const focused = Window.activeFocusItem;
        if (!focused || focused === card)
            return;
        card.forceActiveFocus();
        Qt.inputMethod.hide();
    }

    Connections {
        target: navigationModel
        function onStateChanged() { navigation.showCurrentScreen(); }
    }

    Component.onCompleted: {
        showCurrentScreen();
        cardShown = true;
    }
}

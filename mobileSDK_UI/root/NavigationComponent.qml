import QtQuick
import mobileSDK_UI

// Shows the screen of the root state in the bottom card. A tap on the dimmed backdrop asks to
// close the flow; a tap on the card ends text editing. Escape presses the screen's close
// control, or asks to close the flow as the backdrop does when the screen has none.
Item {
    id: navigation

    required property RootViewModelProtocol rootViewModel
    // False until the component first shows: the card then slides in.
    property bool cardShown: false

    readonly property alias viewModel: navigationModel
    readonly property alias card: card
    readonly property alias screen: screenLoader

    Keys.onEscapePressed: {
        if (!KeyboardFocus.pressCloseControl(screenLoader.item))
            navigationModel.close();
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
        onDismissRequested: navigationModel.close()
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

    Component {
        id: emptyScreen

        Item {}
    }

    function showCurrentScreen() {
        if (screenLoader.shownScreen === navigationModel.currentScreen && screenLoader.item)
            return;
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

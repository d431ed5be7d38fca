import QtQuick
import mobileSDK_UI

// One screen in the shown sheet over a host's window, as the navigation shows it, with its
// entrance run to `appearanceProgress`. The screen is made when `load()` is called, in a window that already
// shows the sheet, as the navigation replaces one screen with the next. `screenProperties` go to
// the screen with its view model.
Rectangle {
    id: sample

    required property RootViewModelProtocol parentViewModel
    required property url screenSource
    property var screenProperties: ({})
    // How far the screen's entrance has run (1: over).
    property real appearanceProgress: 1

    readonly property alias card: card
    readonly property alias screen: loader.item

    color: "#8899aa"

    BottomCardView {
        id: card

        anchors.fill: parent
        cardShown: true

        Loader {
            id: loader

            anchors.fill: parent
            onLoaded: {
                const entrance = item.appearance;
                if (!entrance)
                    return;
                controller.animation = entrance.animation !== undefined ? entrance.animation : entrance;
                controller.progress = sample.appearanceProgress;
            }
        }
    }
    AnimationController {
        id: controller
    }

    onAppearanceProgressChanged: controller.progress = sample.appearanceProgress

    function load() {
        const properties = Object.assign({ "parentViewModel": sample.parentViewModel }, sample.screenProperties);
        loader.setSource(sample.screenSource, properties);
    }
}

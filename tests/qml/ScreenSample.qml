import QtQuick
import mobileSDK_UI

// One screen on the sheet's background, as the navigation shows it, with its entrance run to a
// given point (1: over). `screenProperties` go to the screen with its view model.
Rectangle {
    id: sample

    required property RootViewModelProtocol parentViewModel
    required property url screenSource
    property var screenProperties: ({})
    property real appearanceProgress: 1

    readonly property alias screen: loader.item

    color: Theme.sheetBackground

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
    AnimationController {
        id: controller
    }

    Component.onCompleted: {
        const properties = Object.assign({ "parentViewModel": sample.parentViewModel }, sample.screenProperties);
        loader.setSource(sample.screenSource, properties);
    }
}

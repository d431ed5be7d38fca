import QtQuick
import mobileSDK_UI

// A picture from an https address: the placeholder until it has loaded, and whenever the load
// fails or brings no picture. Showing again (a row scrolled back into view) loads anew.
Item {
    id: asyncImage

    property url url
    property real scale: 1
    property Component placeholder: null
    readonly property int phase: loader.phase

    implicitWidth: view.implicitWidth
    implicitHeight: view.implicitHeight

    AsyncImageLoader {
        id: loader

        url: asyncImage.url
        scale: asyncImage.scale
    }
    AsyncImageView {
        id: view

        anchors.fill: parent
        visible: loader.phase === AsyncImageLoader.Success
        image: loader.image
    }
    Loader {
        anchors.fill: parent
        active: loader.phase !== AsyncImageLoader.Success && asyncImage.placeholder !== null
        sourceComponent: asyncImage.placeholder
    }
    Component.onCompleted: loader.load()
}

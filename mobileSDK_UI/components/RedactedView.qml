import QtQuick
import mobileSDK_UI

// A grey placeholder block in the shape of coming content, with the shimmer sweeping over it.
Rectangle {
    id: block

    color: Theme.skeleton
    clip: true

    Shimmer {
        anchors.fill: parent
        active: true
        duration: 1500
        bounce: false
    }
}

import QtQuick
import mobileSDK_UI

// The picture of a row, fitted into its frame at the leading edge: the bundle's picture (a
// template takes the method tint), else the method's icon from its address, with the generic
// logo while it loads or when it fails.
Item {
    id: view

    property url source
    property bool isTemplate: false
    property url iconUrl

    TintedImage {
        id: tinted

        visible: view.isTemplate && view.source.toString().length > 0
        source: visible ? view.source : ""
        color: Theme.methodIconTint
        readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                                    ? Math.min(view.width / implicitWidth, view.height / implicitHeight) : 0
        width: implicitWidth * fit
        height: implicitHeight * fit
        anchors.verticalCenter: parent.verticalCenter
    }
    // Read once the row has given the view its size: read before, at each size the layout passed
    // through, it would be read again for nothing.
    Image {
        visible: !view.isTemplate && view.source.toString().length > 0
        source: visible && view.height > 0 ? view.source : ""
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        sourceSize.height: 2 * view.height
    }
    BackportAsyncImage {
        visible: view.source.toString().length === 0
        anchors.fill: parent
        url: visible ? view.iconUrl : ""
        placeholder: Component {
            TintedImage {
                source: Theme.sdkImage("defaultApsLogo", Theme.isDark)
                color: Theme.methodIconTint
                readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                                            ? Math.min(parent.width / implicitWidth, parent.height / implicitHeight) : 0
                width: implicitWidth * fit
                height: implicitHeight * fit
            }
        }
    }
}

import QtQuick
import mobileSDK_UI

// The brand-tinted picture behind an info card: the named pattern over the brand colour,
// rounded on all corners, filling the card. Without such a picture the card has no background.
// Dimmed, only the picture fades, never the card's texts.
Item {
    id: background

    property string template: "lines"
    property bool isDim: false
    readonly property url source: Theme.sdkImage(template, Theme.isDark)

    visible: source.toString().length > 0
    opacity: isDim ? 0.4 : 1.0
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.backgroundSheetCornerRadius
        antialiasing: true
        color: Theme.brandPrimary
        clip: true

        // Read once at the size it is drawn, when it is first drawn, and shared with later cards.
        PixelImage {
            anchors.fill: parent
            source: background.source
        }
    }
}

import QtQuick
import mobileSDK_UI

// A diagonal band that sweeps over what lies beneath it from the top-leading to the
// bottom-trailing corner, again and again: inside the band the content shows at 30 %, faded
// toward the sheet's background. `duration` is one sweep in milliseconds; `bounce` runs it back
// and forth. Time comes from Qt's animation driver, so tests can step it.
Item {
    id: shimmer

    property bool active: true
    property int duration: 1500
    property bool bounce: false
    // Position of the sweep in gradient units: 0 to 0.8 per run.
    property real phase: 0

    readonly property real diagonal: Math.sqrt(width * width + height * height)

    visible: active && width > 0 && height > 0
    clip: true

    // The gradient is three times the diagonal long, so location t lies at 3t - 1 of the diagonal.
    Rectangle {
        width: shimmer.diagonal * 3
        height: shimmer.diagonal * 3
        x: (shimmer.width - width) / 2
        y: (shimmer.height - height) / 2
        rotation: 45

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: shimmer.phase; color: "transparent" }
            GradientStop { position: shimmer.phase + 0.1; color: Qt.rgba(Theme.sheetBackground.r, Theme.sheetBackground.g, Theme.sheetBackground.b, 0.7) }
            GradientStop { position: shimmer.phase + 0.2; color: "transparent" }
        }
    }

    SequentialAnimation on phase {
        running: shimmer.active
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 0.8; duration: shimmer.duration; easing.type: Easing.Linear }
        NumberAnimation { from: 0.8; to: 0; duration: shimmer.bounce ? shimmer.duration : 0; easing.type: Easing.Linear }
    }
}

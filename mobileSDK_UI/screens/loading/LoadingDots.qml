import QtQuick
import mobileSDK_UI

// Three dots that jump one after another, for ever: each rises 13.2 px in the first quarter of
// its 1.3 s cycle and falls back in the last quarter; the second and third start 0.65 / 3 s and
// 2 × 0.65 / 3 s later.
Item {
    id: dots

    readonly property real dotSize: 12
    readonly property int count: 3

    implicitWidth: row.implicitWidth
    implicitHeight: dotSize * 2.2

    Row {
        id: row

        anchors.centerIn: parent
        spacing: dots.dotSize

        Repeater {
            model: dots.count

            Rectangle {
                id: dot

                required property int index
                property real jump: 0

                width: dots.dotSize
                height: dots.dotSize
                radius: dots.dotSize / 2
                color: Theme.loadingDots
                transform: Translate { y: -dot.jump }

                SequentialAnimation {
                    running: dots.visible
                    PauseAnimation { duration: dot.index * 650 / dots.count }
                    SequentialAnimation {
                        loops: Animation.Infinite
                        NumberAnimation {
                            target: dot; property: "jump"; to: dots.dotSize * 2.2 * 0.5
                            duration: 325; easing.type: Easing.InOutCubic
                        }
                        PauseAnimation { duration: 650 }
                        NumberAnimation {
                            target: dot; property: "jump"; to: 0
                            duration: 325; easing.type: Easing.InOutCubic
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import mobileSDK_UI

// The staged entrance of a result screen: the logo fades in a quarter of the screen lower than
// its place, the title rises 20 px into place while fading in, the header block then rises to its
// place, and each following part slides up its 20 px and fades in 0.1 s later while the next one
// starts to move. Every step sets its values (none inverts), so running it again leaves
// everything visible and in place. Time comes from Qt's animation driver; tests drive
// `animation` with an AnimationController.
Item {
    id: appearance

    // The decline screen's close button fades in last; only when this is true as the run starts.
    property bool withCloseButton: false
    property bool closeButtonScheduled: false

    property real headerOffset: 0.25 * Screen.height
    property real logoOpacity: 0
    property real titleOffset: 20
    property real titleOpacity: 0
    property real overviewOffset: 20
    property real overviewOpacity: 0
    property real infoOffset: 20
    property real infoOpacity: 0
    property real buttonOffset: 20
    property real buttonOpacity: 0
    property real policyOffset: 20
    property real policyOpacity: 0
    property real footerOffset: 20
    property real footerOpacity: 0
    property real closeButtonOpacity: 0

    readonly property alias animation: steps

    // The whole entrance has been scheduled; assistive technology may read the screen again.
    signal settled

    // Fixes what the run will show; `start` does it too.
    function prepare() {
        closeButtonScheduled = withCloseButton;
    }
    function start() {
        prepare();
        steps.restart();
    }

    visible: false

    component Step: NumberAnimation {
        target: appearance
        duration: 500
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.77, 0, 0.175, 1, 1, 1]
    }

    ParallelAnimation {
        id: steps

        Step { property: "logoOpacity"; to: 1 }
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            ParallelAnimation {
                NumberAnimation {
                    target: appearance; property: "titleOffset"; to: 0; duration: 500
                    easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
                NumberAnimation {
                    target: appearance; property: "titleOpacity"; to: 1; duration: 500
                    easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1100 }
            Step { property: "headerOffset"; to: 0 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1300 }
            Step { property: "overviewOffset"; to: 0 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1400 }
            ParallelAnimation {
                Step { property: "overviewOpacity"; to: 1 }
                Step { property: "infoOffset"; to: 0 }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1500 }
            ParallelAnimation {
                Step { property: "infoOpacity"; to: 1 }
                Step { property: "buttonOffset"; to: 0 }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1600 }
            ParallelAnimation {
                Step { property: "buttonOpacity"; to: 1 }
                Step { property: "policyOffset"; to: 0 }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1650 }
            Step { property: "footerOffset"; to: 0 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1700 }
            Step { property: "policyOpacity"; to: 1 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1750 }
            Step { property: "footerOpacity"; to: 1 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1800 }
            ScriptAction { script: appearance.settled() }
            Step { property: "closeButtonOpacity"; to: appearance.closeButtonScheduled ? 1 : 0 }
        }
    }
}

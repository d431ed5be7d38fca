import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// While a payment is processed: jumping dots, a title and a subtitle, a link to cancel and the
// footer. They come in one after another; every step sets its values, so the screen looks the
// same each time it appears. Time comes from Qt's animation driver; tests drive `appearance`
// with an AnimationController.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel
    // Tests drive the entrance themselves.
    property bool startsAppearance: true

    property real dotsOpacity: 0
    property real titleOffset: 40
    property real titleOpacity: 0
    property real subtitleOffset: 12
    property real subtitleOpacity: 0
    property real buttonOpacity: 0

    readonly property alias viewModel: screenModel
    readonly property alias appearance: steps

    LoadingScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    component Step: NumberAnimation {
        target: screen
        duration: 500
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
    }

    ParallelAnimation {
        id: steps

        Step { property: "dotsOpacity"; to: 1 }
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            ParallelAnimation {
                Step { property: "titleOffset"; to: 0 }
                Step { property: "titleOpacity"; to: 1 }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 800 }
            ParallelAnimation {
                Step { property: "subtitleOffset"; to: 0 }
                Step { property: "subtitleOpacity"; to: 1 }
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: 1300 }
            Step { property: "buttonOpacity"; to: 1 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Measured on the sheet, never the monitor: on a tall screen the sheet is still what the
        // window gives. When the sheet is short the space gives way first, so Cancel Payment and
        // the footer stay inside.
        Item {
            Layout.preferredHeight: 0.3 * screen.height
            Layout.minimumHeight: 0
        }
        // The sides keep the result screens' margins, however long the provider's words.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.paymentOverviewSpacing
            Layout.rightMargin: Theme.paymentOverviewSpacing
            spacing: Theme.middleSpacing

            LoadingDots {
                objectName: "dots"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.middleSpacing
                opacity: screen.dotsOpacity
            }
            SdkText {
                objectName: "title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The provider's words, of any length: three lines at most, so Cancel Payment
                // stays in view; a screen reader hears them whole.
                maximumLineCount: 3
                elide: Text.ElideRight
                text: Texts.getString("title_loading_screen")
                // Takes the focus when the screen shows (no Tab stop).
                Accessible.focusable: true
                color: Theme.primaryText
                font.pixelSize: Theme.biggerFont
                font.bold: true
                opacity: screen.titleOpacity
                transform: Translate { y: screen.titleOffset }
                Accessible.role: Accessible.StaticText
                // The title is what takes focus when the screen shows, and a screen reader
                // speaks a focused text's name alone: the name carries the subtitle too.
                Accessible.name: subtitle.text.length > 0 ? text + ". " + subtitle.text : text
            }
            SdkText {
                id: subtitle

                objectName: "subtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: Texts.getString("sub_title_loading_screen")
                color: Theme.primaryText
                font.pixelSize: Theme.smallFont
                opacity: screen.subtitleOpacity
                transform: Translate { y: screen.subtitleOffset }
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        LinkButton {
            objectName: "cancelLink"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.cancelButtonLoadingSubtitleSpacing
            text: Texts.getString("title_cancel_payment")
            fontSize: Theme.smallFont
            foregroundColor: Theme.loadingSubtitle
            opacity: screen.buttonOpacity
            // No Tab stop until it has shown: a focused control that cannot be seen yet misleads.
            focusPolicy: screen.buttonOpacity >= 1 ? Qt.StrongFocus : Qt.NoFocus
            onTapped: screenModel.close()
        }
        Item { Layout.fillHeight: true }
        FooterView {
            objectName: "footer"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.largeSpacing
        }
    }

    Component.onCompleted: {
        ScreenAnnouncer.screenChanged(screen);
        if (startsAppearance)
            steps.restart();
    }
}

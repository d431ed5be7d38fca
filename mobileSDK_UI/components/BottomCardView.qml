import QtQuick
import mobileSDK_UI

// The sheet every screen is shown in: it rises from the bottom edge over a dimmed backdrop and
// takes `screenProportion` of the height. The owner decides whether it is shown; a tap on the
// backdrop only tells the owner (`dismissRequested`). The sheet lifts its content above the
// on-screen keyboard.
Item {
    id: card

    property bool cardShown: false
    property real screenProportion: 0.9
    // Names the sheet for assistive technology: the title of the screen it shows.
    property string title
    default property alias content: sheetContent.data
    readonly property alias sheet: sheet

    signal dismissRequested
    // A tap on the sheet itself (not on a control in it): the owner may end text editing.
    signal sheetTapped

    readonly property real topSpace: (1 - screenProportion) * height
    // The sheet keeps a portrait shape on a wide window, centred over the backdrop.
    readonly property real sheetWidth: Math.min(width, height * 0.6)
    readonly property real cardOffset: cardShown ? 0 : height

    Rectangle {
        id: backdrop

        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.sheetDimming
        opacity: card.cardShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { easing.type: Easing.InQuad; duration: 250 }
        }
        TapHandler {
            onTapped: card.dismissRequested()
        }
    }

    Item {
        id: sheet

        objectName: "sheet"
        x: (card.width - card.sheetWidth) / 2
        y: card.cardOffset + card.topSpace
        width: card.sheetWidth
        height: card.cardShown ? card.height - card.topSpace : 0

        // A screen reader meets the flow as a modal dialog named by its screen, as it is entered.
        Accessible.role: Accessible.Dialog
        Accessible.name: card.title
        Component.onCompleted: DialogAccessible.attach(sheet)

        Behavior on y {
            NumberAnimation { easing.type: Easing.InOutQuad; duration: 350 }
        }

        RoundedCornerShape {
            anchors.fill: parent
            radius: Theme.backgroundSheetCornerRadius
            bottomLeft: false
            bottomRight: false
            color: Theme.sheetBackground
        }
        // Taps on the sheet stay on the sheet.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: card.sheetTapped()
        }
        Item {
            id: sheetContent

            anchors.fill: parent
            anchors.bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
            clip: true
        }
    }
}

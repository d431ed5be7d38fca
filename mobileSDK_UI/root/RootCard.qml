import QtQuick
import mobileSDK_UI

// The bottom card over a dimmed backdrop: covers the lower `screenProportion` of the height,
// top corners rounded. A tap on the backdrop reports `dismiss`; the card never hides itself.
Item {
    id: bottomCard

    property bool cardShown: false
    property real screenProportion: 0.9
    default property alias content: contentHolder.data
    readonly property alias sheet: sheet

    signal dismiss()
    signal cardTapped()

    Rectangle {
        id: backdrop

        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.sheetDimming
        opacity: bottomCard.cardShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { easing.type: Easing.InQuad }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: bottomCard.dismiss()
        }
    }

    Rectangle {
        id: sheet

        objectName: "card"
        width: parent.width
        height: parent.height * bottomCard.screenProportion
        y: bottomCard.cardShown ? parent.height - height : parent.height
        color: Theme.sheetBackground
        radius: Theme.backgroundSheetCornerRadius
        activeFocusOnTab: false

        Behavior on y {
            NumberAnimation { easing.type: Easing.InOutQuad }
        }

        // Squares off the bottom corners, so only the top ones are round.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        MouseArea {
            anchors.fill: parent
            onClicked: bottomCard.cardTapped()
        }

        Item {
            id: contentHolder

            anchors.fill: parent
        }
    }
}

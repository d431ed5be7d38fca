import QtQuick
import mobileSDK_UI

// One expandable row of the payment-methods list: a header with the method's picture, its title
// and a chevron, and below it, while open, the row's content. The screen decides everything;
// a header tap only tells it (`tapped`), and only while the row is collapsible.
Item {
    id: cell

    property string methodTitle
    property Component methodImage: null
    property bool isSavedAccount: false
    property bool isExpanded: false
    property bool isCollapsible: false
    property bool hasHeader: true
    property Component content: null
    readonly property alias contentItem: contentLoader.item

    // Content shown from the start appears at once; content opened later fades in.
    property bool shown: false

    signal tapped

    implicitHeight: column.implicitHeight
    Component.onCompleted: shown = true

    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonCornerRadius
        color: Theme.methodCellBackground
    }

    Column {
        id: column

        width: cell.width

        SdkButton {
            id: header

            objectName: "cellHeader"
            visible: cell.hasHeader
            width: cell.width
            height: Theme.paymentMethodButtonHeight
            // A row that cannot fold does nothing when pressed, so it is no Tab stop.
            focusPolicy: cell.isCollapsible ? Qt.StrongFocus : Qt.NoFocus
            activeFocusOnTab: cell.isCollapsible
            // Inside the row's edge: the rows sit close together.
            focusRingMargin: -2
            Accessible.name: cell.isSavedAccount ? "Saved card " + cell.methodTitle : cell.methodTitle
            expandable: cell.isCollapsible
            expanded: cell.isExpanded
            onClicked: {
                if (cell.isCollapsible)
                    cell.tapped();
            }

            background: Rectangle {
                radius: Theme.buttonCornerRadius
                color: cell.isSavedAccount && !cell.isExpanded ? Theme.methodCellHeaderBackground : Theme.methodCellBackground
            }

            Loader {
                objectName: "methodImage"
                x: Theme.middleSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 25
                sourceComponent: cell.methodImage
                Accessible.ignored: true
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.middleSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.tinySpacing
                Accessible.ignored: true

                SdkText {
                    objectName: "methodTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.methodTitle
                    color: Theme.primaryText
                    font.pixelSize: Theme.smallFont
                }
                TintedImage {
                    objectName: "chevron"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.isCollapsible
                    width: visible ? implicitWidth : 0
                    height: implicitHeight
                    source: Theme.sdkImage("chevron", Theme.isDark)
                    color: Theme.primaryText
                    rotation: cell.isExpanded ? 180 : 0

                    Behavior on rotation {
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }
        Loader {
            id: contentLoader

            objectName: "cellContent"
            width: cell.width
            active: cell.isExpanded && cell.content !== null
            // An unloaded Loader keeps the size of its last item: hidden, the column leaves it out.
            visible: active
            sourceComponent: cell.content
            clip: true
            onLoaded: {
                if (cell.shown)
                    appear.restart();
            }

            ParallelAnimation {
                id: appear

                NumberAnimation { target: contentLoader; property: "opacity"; from: 0; to: 1; duration: 250 }
                NumberAnimation { target: contentLoader.item; property: "y"; from: -20; to: 0; duration: 250 }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonCornerRadius
        color: "transparent"
        border.color: Theme.methodCellBorder
        border.width: Theme.borderWidth
        Accessible.ignored: true
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The standard body of a sheet: a fixed header over content that scrolls.
ColumnLayout {
    id: body

    property alias header: headerHolder.data
    default property alias content: scrolled.data

    spacing: 0

    Item {
        id: headerHolder

        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    Flickable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: scrolled.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        // Content that fits does not scroll, so a tap on the sheet around it reaches the sheet.
        interactive: contentHeight > height
        clip: true

        ColumnLayout {
            id: scrolled

            width: parent.width
            spacing: 0
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import mobileSDK_UI

// The standard body of a sheet: a fixed header over content that scrolls. A control that takes
// the keyboard focus below the fold is scrolled into view.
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
        id: flickable

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: scrolled.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        // Content that fits does not scroll, so a tap on the sheet around it reaches the sheet.
        interactive: contentHeight > height
        clip: true
        // A screen places its focus before its first layout; the focused control comes into view
        // once the body has its height (and stays in view as the height changes).
        onHeightChanged: KeyboardFocus.scrollIntoView(flickable, body.Window.activeFocusItem)

        ColumnLayout {
            id: scrolled

            width: parent.width
            spacing: 0
        }
    }

    Connections {
        target: body.Window.window

        function onActiveFocusItemChanged() {
            KeyboardFocus.scrollIntoView(flickable, body.Window.activeFocusItem);
        }
    }
}

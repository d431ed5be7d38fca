import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import mobileSDK_UI

// The rounded table of a result screen: the recurring block (the failure line, the recurring
// terms and a dashed separator) when there is one, then the payment's lines. Labels on the
// left, values on the right; every text is shown as given.
Rectangle {
    id: table

    property var recurringRows: []      // [{label, value}]
    property bool showRecurringError: false
    property var rows: []               // [{label, value}]

    readonly property bool hasRecurringBlock: recurringRows.length > 0 || showRecurringError

    color: Theme.resultTableBackground
    radius: Theme.backgroundSheetCornerRadius
    implicitWidth: 343
    implicitHeight: column.implicitHeight + 2 * Theme.largeSpacing

    component Line: GridLayout {
        id: line

        required property string label
        required property string value

        // The value's longest run that a line cannot break (an id, say).
        readonly property string longestWord: value.split(/\s+/).reduce((longest, word) => word.length > longest.length
                                                                                            ? word : longest, "")
        readonly property real labelRoom: Math.min(labelMetrics.advanceWidth, column.width / 2)
        // Side by side while the value's words fit beside the label; else the value goes under
        // it with the whole width, so a token is not broken inside.
        readonly property bool stacked: wordMetrics.advanceWidth > column.width - labelRoom - columnSpacing

        width: column.width
        columns: stacked ? 1 : 2
        columnSpacing: Theme.smallSpacing
        rowSpacing: Theme.tinySpacing
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value

        TextMetrics { id: labelMetrics; text: line.label; font.pixelSize: Theme.smallFont }
        TextMetrics { id: wordMetrics; text: line.longestWord; font.pixelSize: Theme.smallFont }

        // A long label wraps in its half; the value keeps the rest.
        SdkText {
            Layout.alignment: Qt.AlignTop
            Layout.maximumWidth: line.stacked ? column.width : column.width / 2
            wrapMode: Text.Wrap
            text: line.label
            color: Theme.secondaryText
            font.pixelSize: Theme.smallFont
        }
        SdkText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            horizontalAlignment: line.stacked ? Text.AlignLeft : Text.AlignRight
            wrapMode: Text.Wrap
            // A value is as wide as the whole line where it has a word that does not fit.
            text: Texts.breakingAtSeparators(line.value, font, column.width)
            color: Theme.primaryText
            // A token wider than the whole line (an id on a narrow phone) is drawn a little
            // smaller rather than broken inside, where a reader could take its first line for the
            // whole of it; one too long even at the smallest size breaks at its separators.
            font.pixelSize: line.stacked && wordMetrics.advanceWidth > column.width
                            ? Math.max(Theme.tinyFont, Math.floor(Theme.smallFont * (column.width - 1) / wordMetrics.advanceWidth))
                            : Theme.smallFont
        }
    }

    Column {
        id: column

        x: Theme.largeSpacing
        y: Theme.largeSpacing
        width: table.width - 2 * Theme.largeSpacing
        spacing: Theme.middleSpacing

        Column {
            objectName: "recurringBlock"
            visible: table.hasRecurringBlock
            width: parent.width
            spacing: Theme.middleSpacing

            SdkText {
                objectName: "recurringFailure"
                visible: table.showRecurringError
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.getString("recurring_fail")
                color: Theme.errorTitle
                font.pixelSize: Theme.smallFont
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: table.recurringRows

                Line {
                    required property var modelData

                    label: modelData.label
                    value: modelData.value
                }
            }
            // A dashed line, 4 px dashes and 4 px gaps, drawn as one path whatever its width.
            Shape {
                objectName: "recurringSeparator"
                width: parent.width
                height: 1
                Accessible.ignored: true

                ShapePath {
                    strokeColor: Theme.secondaryText
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    // In units of the stroke's width.
                    dashPattern: [4, 4]
                    capStyle: ShapePath.FlatCap
                    fillColor: "transparent"
                    startX: 0
                    startY: 0.5

                    PathLine {
                        x: column.width
                        y: 0.5
                    }
                }
            }
        }
        Repeater {
            objectName: "resultLines"
            model: table.rows

            Line {
                required property var modelData

                objectName: "resultLine"
                label: modelData.label
                value: modelData.value
            }
        }
    }
}

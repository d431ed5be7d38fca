import QtQuick
import mobileSDK_UI

// The styled input: a rounded box with a floating label, an optional required mark and an
// accessory at its trailing end, and the message line under it while the text is invalid and
// not being edited. The verdict and the message come from the field, never from here.
Column {
    id: root

    required property FieldInput field
    property Component accessory: null
    readonly property alias input: base.input

    readonly property bool filled: root.field.text.length > 0
    readonly property bool raised: root.field.editing || root.filled

    // An extra action a screen reader offers on the input (none when empty).
    property string accessibilityActionName
    signal accessibilityActionTriggered

    spacing: 4

    Component.onCompleted: root.field.appear()

    Rectangle {
        id: box

        objectName: "box"
        width: root.width
        height: Theme.textFieldHeight
        radius: Theme.buttonCornerRadius
        // Not clipped: at a fractional scale a clip falls on whole device pixels and can cut off an
        // edge of the box's own outline. The input clips its own text, and the label keeps inside.
        color: root.field.disabled ? "transparent"
             : root.field.editing ? Theme.inputBackgroundFocused
             : !root.field.fieldValid ? Theme.inputBackgroundError
             : Theme.inputBackground
        border.color: root.field.disabled ? Theme.inputBorderDisabled
                    : root.field.editing ? Theme.inputBorderFocused
                    : !root.field.fieldValid ? Theme.inputBorderError
                    : Theme.inputBorder
        border.width: !root.field.disabled && (root.field.editing || !root.field.fieldValid)
                      ? Theme.inputAccentedBorderWidth : Theme.inputBorderWidth

        Behavior on color {
            ColorAnimation {
                duration: 100
                easing { type: Easing.OutQuad }
            }
        }

        Item {
            id: textArea

            anchors.left: parent.left
            anchors.right: accessoryLoader.left
            anchors.rightMargin: accessoryLoader.width > 0 ? Theme.smallSpacing : 0
            height: parent.height

            TapHandler {
                onTapped: root.field.requestFocus()
            }

            BaseTextField {
                id: base

                anchors.fill: parent
                anchors.topMargin: 25
                anchors.bottomMargin: 9
                anchors.leftMargin: Theme.middleSpacing
                anchors.rightMargin: Theme.middleSpacing
                enabled: !root.field.disabled
                defaultTextColor: root.field.disabled ? Theme.inputDisabledText : Theme.primaryText
                input.font.pixelSize: Theme.middleFont
                // The input itself carries the label, so the focused control says what it is.
                accessibleName: root.field.placeholder
                accessibleDescription: root.field.accessibleDescription
                valueAcceptable: root.field.valueValid
                bridge.accessibilityActionName: root.accessibilityActionName
                onErrorRevealRequested: root.field.revealError()
                Component.onCompleted: root.field.bridge = base.bridge
            }
            Connections {
                target: base.bridge

                function onAccessibilityActionTriggered() {
                    root.accessibilityActionTriggered();
                }
            }

            Row {
                id: label

                // How far the label has risen: 0 resting in the middle at full size, 1 raised
                // at the top, small. One animation moves it, always from where it is to where
                // it belongs: Behaviors on the position and the size, interrupted by a quick
                // pass of the focus, stopped short of their targets.
                property real rise: 0

                Component.onCompleted: label.rise = root.raised ? 1 : 0

                x: Theme.middleSpacing
                y: (box.height - label.height) / 2 * (1 - label.rise) + 9 * label.rise

                Connections {
                    target: root

                    function onRaisedChanged() {
                        riseAnimation.stop();
                        riseAnimation.to = root.raised ? 1 : 0;
                        riseAnimation.start();
                    }
                }
                NumberAnimation {
                    id: riseAnimation

                    target: label
                    property: "rise"
                    duration: 100
                    easing { type: Easing.OutQuad }
                }

                Text {
                    objectName: "label"
                    // A long label ends with an ellipsis inside the box rather than past its edge.
                    width: Math.min(implicitWidth, Math.max(0, box.width - label.x - requiredMark.width - 2))
                    elide: Text.ElideRight
                    text: root.field.placeholder
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(Theme.middleFont + (Theme.tinyFont - Theme.middleFont) * label.rise)
                    color: root.field.disabled ? Theme.inputDisabledText
                         : root.field.editing ? Theme.inputLabelFocused
                         : root.filled && root.field.fieldValid ? Theme.inputHint
                         : root.filled ? Theme.inputLabelError
                         : Theme.inputLabel
                }
                Text {
                    id: requiredMark

                    visible: root.field.required
                    text: "*"
                    font.pixelSize: Math.round(Theme.middleFont + (Theme.tinyFont - Theme.middleFont) * label.rise)
                    color: Theme.requiredMark
                    Accessible.ignored: true
                }
            }
        }

        // A message that appears as focus leaves the field is spoken by itself.
        AccessibleNotice {
            id: errorNotice

            objectName: "errorNotice"
            heardWith: base.input
        }
        Connections {
            target: root.field

            function onErrorAppeared(message) {
                errorNotice.tell(message);
            }
            function onEditingChanged() {
                if (root.field.editing)
                    errorNotice.withdraw();
            }
        }

        Loader {
            id: accessoryLoader

            anchors.right: parent.right
            anchors.rightMargin: item ? Theme.middleSpacing : 0
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.accessory
            Accessible.ignored: true
        }
    }

    Text {
        objectName: "message"
        width: root.width
        visible: !root.field.editing && !root.field.fieldValid
        text: root.field.hint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.smallFont
        color: Theme.inputBorderError
    }
}

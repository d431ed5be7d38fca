import QtQuick
import QtQuick.Controls.Basic
import mobileSDK_UI

// The one pressable control of the SDK: every button, row header, link and box is one, so each
// is a Tab stop in the order it is laid out, pressed by a tap, Space or Return, and shows a ring
// from the theme while it has keyboard focus. A disabled one is no Tab stop, ignores presses and
// tells assistive technology why it is unavailable. Looks go in `background`/`contentItem`.
AbstractButton {
    id: control

    // Why pressing does nothing now; the accessible description while disabled.
    property string unavailableReason: ""
    // Escape presses the screen's first shown control that closes it.
    property bool closesScreen: false
    // Return in a screen's last input presses it.
    property bool isMainAction: false
    // A button that shows or hides a part below it: assistive technology hears it as expandable,
    // expanded or collapsed.
    property bool expandable: false
    property bool expanded: false
    // The notice of an expandable button, made only for one (few buttons are). The button owns it,
    // but it is shown beside the button rather than in it, so it is not read as a part of the
    // button (with the state the button had).
    property AccessibleNotice expansionNotice: null
    // The name a screen reader last heard for the control: a new name does not reach it either.
    property string heardName
    property color focusRingColor: Theme.inputBorderFocused
    // How far the ring lies outside the control's edge; negative draws it inside.
    property real focusRingMargin: 3
    property real focusRingRadius: Theme.buttonCornerRadius + focusRingMargin
    readonly property bool showsFocusRing: control.activeFocus && control.focusReason !== Qt.MouseFocusReason

    // Presses the control as a tap would; a disabled control does nothing (but a main action).
    function press() {
        if (!control.enabled) {
            // A main action that cannot act yet (an assistive tool may still press it) takes the
            // customer to what must be corrected first.
            if (control.isMainAction)
                KeyboardFocus.focusFirstToCorrect(control);
            return;
        }
        if (control.checkable)
            control.toggle();
        control.clicked();
    }

    // The template sizes nothing by itself: the look's own size is the control's.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.focusable: control.enabled
    Accessible.description: control.enabled ? "" : control.unavailableReason
    // Qt 6.4's template does not press itself for an assistive tool's press action.
    Accessible.onPressAction: control.press()

    Component.onCompleted: control.followExpandable()
    onExpandableChanged: control.followExpandable()
    onExpandedChanged: {
        if (!control.expandable)
            return;
        ExpandableAccessible.expansionChanged(control);
        // Qt 6.4 does not pass the new state on to a screen reader: the pressed control says it,
        // once its own bindings have followed.
        if (control.activeFocus && control.expansionNotice)
            Qt.callLater(control.tellExpansion);
    }
    onActiveFocusChanged: {
        if (control.activeFocus)
            control.heardName = control.Accessible.name;
    }
    // The new state, and the new name when it changed with it ("Hide Details").
    function tellExpansion() {
        if (!control.expansionNotice)
            return;
        const name = control.Accessible.name;
        const state = control.expanded ? qsTr("Expanded") : qsTr("Collapsed");
        control.expansionNotice.tell(name !== control.heardName ? name + ". " + state : state);
        control.heardName = name;
    }

    Keys.onReturnPressed: control.press()
    Keys.onEnterPressed: control.press()

    function followExpandable() {
        if (control.expandable) {
            ExpandableAccessible.attach(control);
            if (!control.expansionNotice) {
                control.expansionNotice = expansionNoticeComponent.createObject(control);
                control.expansionNotice.parent = control.parent;
            }
        } else if (control.expansionNotice) {
            control.expansionNotice.destroy();
            control.expansionNotice = null;
        }
    }

    Component {
        id: expansionNoticeComponent

        AccessibleNotice {}
    }

    Rectangle {
        objectName: "focusRing"
        x: -control.focusRingMargin
        y: -control.focusRingMargin
        width: control.width + 2 * control.focusRingMargin
        height: control.height + 2 * control.focusRingMargin
        z: 1
        visible: control.showsFocusRing
        color: "transparent"
        radius: Math.max(control.focusRingRadius, 0)
        border.width: Theme.inputAccentedBorderWidth
        border.color: control.focusRingColor
        antialiasing: true
        Accessible.ignored: true
    }
}

import QtQuick
import mobileSDK_UI

// A stock text input driven by a text-field bridge: every change of its text is asked of the
// bridge first; settings come from the bridge's configuration. Custom input views, when the
// configuration has them, show below the field while it is edited.
Item {
    id: root

    readonly property alias bridge: bridge
    readonly property alias input: input
    property color defaultTextColor: Theme.primaryText
    property string accessibleName
    property string accessibleDescription
    // Whether the text is one the form can use; Return in an incomplete form looks for the
    // first input that is not (see KeyboardFocus).
    property bool valueAcceptable: true

    // The form asks this input to show why its text cannot be used.
    signal errorRevealRequested
    implicitHeight: input.implicitHeight

    TextFieldBridge {
        id: bridge

        input: input
    }

    TextInput {
        id: input

        objectName: "textInput"
        anchors.left: parent.left
        anchors.right: clearButtonLoader.item && clearButtonLoader.item.visible ? clearButtonLoader.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        validator: bridge.validator
        inputMethodHints: bridge.inputMethodHints
        echoMode: bridge.secure ? TextInput.Password : TextInput.Normal
        horizontalAlignment: bridge.horizontalAlignment
        color: bridge.hasTextColor ? bridge.textColor : root.defaultTextColor
        EnterKey.type: bridge.enterKeyType
        activeFocusOnTab: true
        // Read by KeyboardFocus, which knows inputs by what they are.
        readonly property bool valueAcceptable: root.valueAcceptable
        function revealError() {
            root.errorRevealRequested();
        }
        // Return moves on to the next input, or presses the main action after the last one; the
        // input's own Return handling (its accepted signal) runs first.
        Keys.priority: Keys.AfterItem
        Keys.onReturnPressed: event => event.accepted = KeyboardFocus.moveOnFrom(input)
        Keys.onEnterPressed: event => event.accepted = KeyboardFocus.moveOnFrom(input)
        // The bridge gives this input an accessible interface of our own: a password text whose
        // text is the mask characters. Qt's own change notices carry the typed text and go to
        // an input whose role is EditableText, so a hidden text's input takes another role here.
        Accessible.role: bridge.secure ? Accessible.Client : Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.description: root.accessibleDescription
    }

    Text {
        anchors.fill: input
        visible: input.text.length === 0 && bridge.placeholderText.length > 0
        text: bridge.placeholderText
        textFormat: Text.PlainText
        color: Theme.inputLabel
        font: input.font
        elide: Text.ElideRight
    }

    // Made only while the configuration shows it: most inputs never have one.
    Loader {
        id: clearButtonLoader

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: bridge.clearButtonVisible

        sourceComponent: SdkButton {
            id: clearButton

            objectName: "clearButton"
            visible: input.text.length > 0
            // A tap leaves the focus in the input being edited; Tab still reaches it.
            focusPolicy: Qt.TabFocus
            focusRingMargin: 1
            focusRingRadius: 3
            text: "\u00D7"
            Accessible.name: qsTr("Clear")
            onClicked: bridge.clearRequested()

            contentItem: Text {
                text: clearButton.text
                color: Theme.inputLabel
                font.pixelSize: Theme.middleFont
            }
        }
    }

    Loader {
        anchors.top: parent.bottom
        width: parent.width
        active: input.activeFocus && String(bridge.inputViewSource).length > 0
        source: bridge.inputViewSource
    }
    Loader {
        anchors.bottom: parent.top
        width: parent.width
        active: input.activeFocus && String(bridge.inputAccessoryViewSource).length > 0
        source: bridge.inputAccessoryViewSource
    }
}

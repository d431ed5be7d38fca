import QtQuick
import mobileSDK_UI

// The text item of every view. Texts come from the provider, the host or the string tables, so
// they are always shown as plain text: markup in them is shown as typed, never interpreted.
Text {
    textFormat: Text.PlainText
    color: Theme.primaryText
    font.pixelSize: Theme.middleFont
}

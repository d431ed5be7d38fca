import QtQuick
import mobileSDK_UI

// The title of a screen, shown as given. It takes the keyboard focus when its screen shows and
// has no input, so a screen reader speaks it; it is no Tab stop.
SdkText {
    color: Theme.headerText
    font: Theme.screenHeader
    Accessible.role: Accessible.Heading
    Accessible.name: text
    Accessible.focusable: true
}

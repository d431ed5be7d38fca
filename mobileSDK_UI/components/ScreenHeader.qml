import QtQuick
import mobileSDK_UI

// The title of a screen, shown as given. It takes the keyboard focus when its screen shows and
// has no input, so a screen reader speaks it; it is no Tab stop.
// Titles come from the provider's translations and may be of any length: a few lines at most
// are shown, ended with an ellipsis, so the fixed header never crowds out the form below it. A
// screen reader still hears the whole title.
SdkText {
    color: Theme.headerText
    font: Theme.screenHeader
    wrapMode: Text.Wrap
    maximumLineCount: 3
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
    Accessible.focusable: true
}

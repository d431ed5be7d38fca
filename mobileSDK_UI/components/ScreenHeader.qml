import QtQuick
import mobileSDK_UI

// The title of a screen, shown as given.
SdkText {
    color: Theme.headerText
    font: Theme.screenHeader
    Accessible.role: Accessible.Heading
    Accessible.name: text
}

import QtQuick
import mobileSDK_UI

// The small centred note under a pay button about a recurring charge. It wraps onto as many
// lines as it needs.
SdkText {
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    color: Theme.secondaryText
    font.pixelSize: Theme.tinyFont
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// In place of a web page that failed to load: what happened, and the way out.
ColumnLayout {
    id: failure

    signal closeTapped

    spacing: Theme.middleSpacing

    SdkText {
        objectName: "pageLoadErrorMessage"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.getString("message_page_load_failed")
        color: Theme.errorTitle
        font.pixelSize: Theme.smallFont
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    PayButton {
        objectName: "pageLoadErrorClose"
        Layout.fillWidth: true
        title: Texts.getString("button_close")
        onActivated: failure.closeTapped()
    }
}

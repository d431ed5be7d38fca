import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// In place of a web page that failed to load, or that stopped working once loaded: what
// happened, and the way out. It takes the page's place as a new screen would: its message takes
// the focus as it shows, so a screen reader says it, and Close is the next Tab stop.
ColumnLayout {
    id: failure

    // The page had loaded and then stopped working (its renderer ended).
    property bool pageStopped: false

    signal closeTapped

    spacing: Theme.middleSpacing

    onVisibleChanged: {
        if (failure.visible)
            ScreenAnnouncer.screenChanged(failure);
    }

    SdkText {
        objectName: "pageLoadErrorMessage"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: failure.pageStopped ? Texts.getString("message_page_stopped_working")
                                  : Texts.getString("message_page_load_failed")
        color: Theme.errorTitle
        font.pixelSize: Theme.smallFont
        // Focused as it shows, as a screen's title is; no Tab stop. A heading, as a result
        // screen's title is: a screen reader speaks a focused heading by its name alone, while a
        // focused text it would also read among the sheet's texts as the focus enters the sheet,
        // saying it twice.
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.focusable: true
    }
    PayButton {
        objectName: "pageLoadErrorClose"
        Layout.fillWidth: true
        title: Texts.getString("button_close")
        onActivated: failure.closeTapped()
    }
}

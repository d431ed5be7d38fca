import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// In place of a web page that failed to load, or that stopped working once loaded: what
// happened, and the way out, drawn as the other failure screens are (a bold title and a line of
// text). It takes the page's place as a new screen would: its title takes the focus as it shows,
// so a screen reader says it, and Close is the next Tab stop.
ColumnLayout {
    id: failure

    // The page had loaded and then stopped working (its renderer ended).
    property bool pageStopped: false
    // What the customer is told then: whose page it was, and what to do.
    property string stoppedMessage: Texts.getString("message_page_stopped_working")

    signal closeTapped

    spacing: Theme.middleSpacing
    // Placed by its screen at the top of the page's place, in the decline screen's column: as far
    // from the sides, and from the top.
    anchors.leftMargin: Theme.paymentOverviewSpacing
    anchors.rightMargin: Theme.paymentOverviewSpacing
    anchors.topMargin: Theme.largeSpacing

    onVisibleChanged: {
        if (failure.visible)
            ScreenAnnouncer.screenChanged(failure);
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.tinySpacing

        SdkText {
            objectName: "pageLoadErrorTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Texts.getString("title_page_not_available")
            color: Theme.primaryText
            font.pixelSize: Theme.biggerFont
            font.bold: true
            // Focused as it shows, as a screen's title is; no Tab stop. A heading, as a result
            // screen's title is: a screen reader speaks a focused heading by its name alone, so
            // the name carries the message too. A focused text it would also read among the
            // sheet's texts as the focus enters the sheet, saying it twice.
            Accessible.role: Accessible.Heading
            Accessible.name: text + ". " + message.text
            Accessible.focusable: true
        }
        // Not offered to assistive technology on its own: the title's name says it.
        SdkText {
            id: message

            objectName: "pageLoadErrorMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: failure.pageStopped ? failure.stoppedMessage : Texts.getString("message_page_load_failed")
            color: Theme.errorTitle
            font.pixelSize: Theme.smallFont
        }
    }
    PayButton {
        objectName: "pageLoadErrorClose"
        Layout.fillWidth: true
        title: Texts.getString("button_close")
        onActivated: failure.closeTapped()
    }
}

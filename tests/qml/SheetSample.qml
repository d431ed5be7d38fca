import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// A shown sheet with a header, skeleton blocks, a check box and the footer.
Rectangle {
    width: 375
    height: 640
    color: "#8899aa"

    BottomCardView {
        anchors.fill: parent
        cardShown: true

        BottomCardViewContent {
            anchors.fill: parent

            header: RowLayout {
                width: parent.width
                ScreenHeader {
                    Layout.margins: 16
                    Layout.fillWidth: true
                    text: "Payment methods"
                }
                CloseButton {
                    Layout.margins: 16
                }
            }

            RedactedView { Layout.margins: 16; Layout.fillWidth: true; Layout.preferredHeight: 120; radius: 12 }
            RedactedView { Layout.leftMargin: 16; Layout.preferredWidth: 180; Layout.preferredHeight: 20; radius: 4 }
            RedactedView { Layout.margins: 16; Layout.fillWidth: true; Layout.preferredHeight: 48; radius: 8 }
            Row {
                Layout.margins: 16
                spacing: 12
                CheckBox { text: "Save card"; checked: true }
                CheckBox { text: "Not checked" }
                InfoButton {}
            }
            LinkButton { Layout.leftMargin: 16; text: "Try another way" }
            FooterView { Layout.fillWidth: true; Layout.topMargin: 24 }
        }
    }
}

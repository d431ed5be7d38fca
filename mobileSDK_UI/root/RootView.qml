import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import mobileSDK_UI

// The root of one payment flow: the navigation component in its bottom card, and the state's
// alert as a modal dialog. While the alert is up only its buttons act; each removes the alert
// from the state before its own action runs.
Item {
    id: root

    required property RootViewModelProtocol viewModel
    // Set by the view factory; the view does not read it.
    property bool cardShown: true

    readonly property alias navigation: navigation
    readonly property alias alert: alertDialog

    // The dialog follows the state's alert. A popup opens only inside a window, and only once
    // it knows that window, so the change is applied after the current one has settled.
    readonly property bool alertWanted: viewModel !== null && viewModel.alertShown && Window.window !== null

    onAlertWantedChanged: Qt.callLater(showAlertAsWanted)
    Component.onCompleted: showAlertAsWanted()

    function showAlertAsWanted() {
        if (alertWanted && !alertDialog.visible)
            alertDialog.open();
        else if (!alertWanted && alertDialog.visible)
            alertDialog.close();
    }

    NavigationComponent {
        id: navigation

        anchors.fill: parent
        rootViewModel: root.viewModel
    }

    Dialog {
        id: alertDialog

        objectName: "alert"
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.largeSpacing, 360)
        modal: true
        closePolicy: Popup.NoAutoClose
        // A question without a message sits close to its buttons.
        readonly property bool hasMessage: root.viewModel !== null && root.viewModel.alertMessage !== undefined
                                           && root.viewModel.alertMessage !== null

        padding: Theme.middleSpacing
        topPadding: hasMessage ? Theme.smallSpacing : 0
        bottomPadding: hasMessage ? Theme.smallSpacing : 0

        background: Rectangle {
            color: Theme.sheetBackground
            radius: Theme.buttonCornerRadius
        }
        header: Text {
            objectName: "alertTitle"
            text: root.viewModel ? root.viewModel.alertTitle : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.middleFont
            font.bold: true
            color: Theme.primaryText
            topPadding: Theme.middleSpacing
            leftPadding: Theme.middleSpacing
            rightPadding: Theme.middleSpacing
        }
        // A column takes no room while the alert has no message.
        contentItem: Column {
            Text {
                objectName: "alertMessage"
                width: parent.width
                visible: alertDialog.hasMessage
                text: visible ? root.viewModel.alertMessage : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.smallFont
                color: Theme.secondaryText
            }
        }
        footer: Row {
            objectName: "alertButtons"
            spacing: Theme.smallSpacing
            padding: Theme.middleSpacing
            layoutDirection: Qt.LeftToRight

            Repeater {
                id: buttons

                model: root.viewModel ? root.viewModel.alertButtons : []

                Button {
                    required property var modelData
                    required property int index

                    objectName: "alertButton" + index
                    width: (alertDialog.width - 2 * Theme.middleSpacing
                            - (buttons.count - 1) * Theme.smallSpacing) / Math.max(buttons.count, 1)
                    height: Theme.textFieldHeight
                    contentItem: Text {
                        text: modelData.text
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        font.pixelSize: Theme.middleFont
                        font.bold: !modelData.isCancel
                        color: Theme.primaryText
                    }
                    background: Rectangle {
                        color: parent.down ? Theme.methodCellBackground : "transparent"
                        border.color: Theme.methodCellBorder
                        border.width: Theme.borderWidth
                        radius: Theme.buttonCornerRadius
                    }
                    onClicked: root.viewModel.pressAlertButton(index)
                }
            }
        }
    }
}

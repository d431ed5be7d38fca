import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The merchant's checkout page of the demo: a few options of the payment and a Pay button.
ApplicationWindow {
    id: window

    width: 390
    height: 844
    visible: true
    title: "zelvoSDK demo"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Label {
            text: "Demo shop"
            font.pixelSize: 28
            font.bold: true
        }
        Label { text: "Amount" }
        TextField {
            id: amount
            objectName: "amount"
            Layout.fillWidth: true
            text: "10.00"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        Label { text: "Currency" }
        ComboBox {
            id: currency
            objectName: "currency"
            Layout.fillWidth: true
            model: ["USD", "EUR", "GBP"]
        }
        Label { text: "Action" }
        ComboBox {
            id: action
            objectName: "action"
            Layout.fillWidth: true
            // Actions 1 to 4, in order.
            model: ["Sale", "Auth", "Tokenize", "Verify"]
        }
        Label { text: "Mode" }
        ComboBox {
            id: mode
            objectName: "mode"
            Layout.fillWidth: true
            model: ["Mock: success", "Mock: decline", "Provider"]
        }
        TextField {
            id: apiHost
            objectName: "apiHost"
            Layout.fillWidth: true
            visible: mode.currentIndex === 2
            placeholderText: "API host, e.g. api.example.com"
        }
        Button {
            objectName: "pay"
            Layout.fillWidth: true
            text: "Pay"
            enabled: mode.currentIndex !== 2 || apiHost.text.length > 0
            onClicked: demo.pay(amount.text, currency.currentText, action.currentIndex + 1, mode.currentIndex,
                                apiHost.text)
        }
        Label {
            objectName: "result"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: demo.lastResult
        }
        Item { Layout.fillHeight: true }
    }
}

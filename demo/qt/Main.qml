import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The merchant's checkout page of the demo: a few options of the payment, a Pay button, and how
// the last payment ended. It starts with the options of the command line.
ApplicationWindow {
    id: window

    width: 390
    height: 844
    visible: true
    title: "zelvoSDK demo"

    palette.window: dark.checked ? "#1c1c1e" : "#f5f5f2"
    palette.windowText: dark.checked ? "#f2f2f7" : "#1c1c1e"
    palette.base: dark.checked ? "#2c2c2e" : "#ffffff"
    palette.text: dark.checked ? "#f2f2f7" : "#1c1c1e"
    palette.button: dark.checked ? "#3a3a3c" : "#e5e5e0"
    palette.buttonText: dark.checked ? "#f2f2f7" : "#1c1c1e"
    palette.mid: dark.checked ? "#48484a" : "#c7c7c2"
    palette.dark: dark.checked ? "#aeaeb2" : "#353637"
    palette.highlight: "#2f7d4f"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Image {
            source: "qrc:/demo/shop-logo.svg"
            sourceSize.height: 48
        }
        // Each input is named by its label for a screen reader; a combo box tells its value apart.
        Label { id: amountLabel; text: "Amount" }
        TextField {
            id: amount
            objectName: "amount"
            Accessible.name: amountLabel.text
            Layout.fillWidth: true
            text: demo.amount
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        Label { id: currencyLabel; text: "Currency (ISO 4217)" }
        ComboBox {
            id: currency
            objectName: "currency"
            Accessible.name: currencyLabel.text
            Accessible.description: editText
            Layout.fillWidth: true
            editable: true
            model: ["USD", "EUR", "GBP", "JPY", "BHD"]
            Component.onCompleted: {
                const index = find(demo.currency);
                if (index >= 0)
                    currentIndex = index;
                else
                    editText = demo.currency;
            }
        }
        Label { id: actionLabel; text: "Action" }
        ComboBox {
            id: action
            objectName: "action"
            Accessible.name: actionLabel.text
            Accessible.description: displayText
            Layout.fillWidth: true
            model: ["Sale", "Auth", "Tokenize", "Verify"]
            currentIndex: demo.action
        }
        Label { id: modeLabel; text: "Mode" }
        ComboBox {
            id: mode
            objectName: "mode"
            Accessible.name: modeLabel.text
            Accessible.description: displayText
            Layout.fillWidth: true
            model: ["Mock: success", "Mock: decline", "Provider"]
            currentIndex: demo.mode
        }
        TextField {
            id: apiHost
            objectName: "apiHost"
            Layout.fillWidth: true
            visible: mode.currentIndex === 2
            text: demo.apiHost
            placeholderText: "API host, e.g. api.example.com"
            Accessible.name: "API host"
        }
        CheckBox {
            id: dark
            objectName: "dark"
            text: "Dark payment screens"
            checked: demo.dark
        }
        Button {
            objectName: "pay"
            Layout.fillWidth: true
            text: "Pay"
            enabled: !demo.flowShown && (mode.currentIndex !== 2 || apiHost.text.length > 0)
            onClicked: demo.pay(amount.text, currency.editText, action.currentIndex, mode.currentIndex, apiHost.text,
                                dark.checked)
        }
        // How the last payment ended. A screen reader speaks what takes the keyboard focus, so
        // the line takes it when a flow has ended and its view has gone (while the flow is shown
        // the focus is the payment screens').
        Label {
            id: result
            objectName: "result"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: demo.lastResult
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Connections {
            target: demo
            function onFlowEnded() { result.forceActiveFocus(); }
        }
        Item { Layout.fillHeight: true }
    }
}

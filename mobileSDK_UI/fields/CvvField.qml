import QtQuick
import QtQuick.Controls
import mobileSDK_UI

// The hidden security-code input; the info button (when shown) and the accessibility action
// open an alert that explains the code, made the first time it is asked for.
CustomTextField {
    id: root

    property bool withInfoButton: true
    property bool showAbout: false

    accessory: root.withInfoButton ? infoButton : null
    accessibilityActionName: Texts.getString("title_about_cvv")
    onAccessibilityActionTriggered: root.showAbout = true

    Component {
        id: infoButton

        InfoButton {
            objectName: "infoButton"
            foregroundColor: Theme.cvvInfoTint
            // A Tab stop is named by what it opens.
            Accessible.name: Texts.getString("title_about_cvv")
            onTapped: root.showAbout = true
        }
    }

    onShowAboutChanged: aboutCvv.follow(root.showAbout)

    AlertOnDemand {
        id: aboutCvv

        parentItem: root
        alert: Component {
            SdkAlert {
                objectName: "aboutCvv"
                closePolicy: Popup.CloseOnEscape
                title: Texts.getString("title_about_cvv")
                message: Texts.getString("message_about_cvv")
                buttons: [{ "text": Texts.getString("button_ok") }]
                onButtonPressed: root.showAbout = false
                onClosed: root.showAbout = false
            }
        }
    }
}

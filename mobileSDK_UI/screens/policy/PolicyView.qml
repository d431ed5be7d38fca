import QtQuick
import mobileSDK_UI

// The footer line with the privacy and the cookie policy links, parted by a dot. Each link
// opens the first address of its provider text; without a text it shows the key.
Row {
    id: policy

    readonly property alias model: policyModel

    spacing: Theme.middleSpacing

    PolicyViewModel {
        id: policyModel
    }

    LinkButton {
        objectName: "privacyPolicy"
        anchors.verticalCenter: parent.verticalCenter
        text: policyModel.privacyPolicyText
        fontSize: Theme.tinyFont
        foregroundColor: Theme.linkText
        onTapped: policyModel.openPrivacyPolicy()
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: 3
        radius: 1.5
        color: Theme.policyText
        Accessible.ignored: true
    }
    LinkButton {
        objectName: "cookiePolicy"
        anchors.verticalCenter: parent.verticalCenter
        text: policyModel.cookiePolicyText
        fontSize: Theme.tinyFont
        foregroundColor: Theme.linkText
        onTapped: policyModel.openCookiePolicy()
    }
}

import QtQuick
import mobileSDK_UI

// The back arrow of a screen header, tinted with the screen's colour. Empty when the SDK has
// no "backButton" image. Screen readers read it as "Back" in the host application's language.
SdkButton {
    id: backButton

    required property color foregroundColor

    signal tap()

    Accessible.name: qsTr("Back")
    implicitWidth: Math.max(arrow.implicitWidth, arrow.isNull ? 0 : Theme.minimumTapAreaSize)
    implicitHeight: Math.max(arrow.implicitHeight, arrow.isNull ? 0 : Theme.minimumTapAreaSize)
    focusRingMargin: 0
    focusRingRadius: 4
    contentItem: Item {
        TintedImage {
            id: arrow

            objectName: "arrow"
            anchors.centerIn: parent
            width: implicitWidth
            height: implicitHeight
            source: Theme.sdkImage("backButton", Theme.isDark)
            color: backButton.foregroundColor
            visible: !isNull
        }
    }
    onClicked: tap()
}

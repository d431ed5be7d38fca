import QtQuick
import mobileSDK_UI

// The "powered by" logo at the foot of a screen, at its own size; empty without the picture.
Item {
    implicitHeight: Theme.paymentOverviewSpacing
    implicitWidth: logo.implicitWidth
    Accessible.ignored: true

    Image {
        id: logo

        anchors.centerIn: parent
        source: Theme.sdkImage("poweredByLogo", Theme.isDark)
    }
}

import QtQuick
import mobileSDK_UI

// The "powered by" logo at the foot of a screen, at its own size; empty without the picture.
Item {
    implicitHeight: Theme.paymentOverviewSpacing
    implicitWidth: logo.implicitWidth
    Accessible.ignored: true

    // Drawn at the screen's pixel density: a plain Image reads the vector logo at its own size.
    PixelImage {
        id: logo

        objectName: "footerLogo"
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        source: Theme.sdkImage("poweredByLogo", Theme.isDark)
    }
}

import QtQuick
import mobileSDK_UI

// The card-number input with the recognised brand's icon. While no brand is recognised it
// cycles through the icons of the brands the method accepts, or shows the generic card.
CustomTextField {
    id: root

    // Position in the icon list of the icon shown while no brand is recognised.
    property int visibleCardTypeIndex: 0

    function iconFor(brand) {
        const own = brand.length > 0 ? Theme.sdkImage("card_" + brand, Theme.isDark) : "";
        return String(own).length > 0 ? own : Theme.sdkImage("bankCard", Theme.isDark);
    }

    accessory: Component {
        // The icon belongs to the brand it is drawn for: a new brand (a recognised one, or the
        // next of the rotation) replaces it as the old one drops out below and fades while the
        // new one falls in from the top and appears, over half a second at an even pace.
        Item {
            id: brandIcon

            objectName: "brandIcon"
            readonly property var icons: root.field.cardIconTypes
            // The brand shown; "" is the generic card, null nothing at all.
            readonly property var shownType: {
                if (root.field.recognizedCardType.length > 0)
                    return root.field.recognizedCardType;
                if (icons.length === 0)
                    return "";
                return root.visibleCardTypeIndex < icons.length ? icons[root.visibleCardTypeIndex] : null;
            }
            readonly property url source: iconOf(shownType)
            readonly property alias switching: switchIcon.running
            // The brand shown before the latest switch: the icon that leaves.
            property var lastType

            function iconOf(type) {
                return type === null || type === undefined ? "" : root.iconFor(type);
            }

            height: 16
            width: 20

            Component.onCompleted: lastType = shownType
            onShownTypeChanged: {
                // A list's binding reports a change on every new evaluation, the same brand too.
                if (shownType === lastType)
                    return;
                leaving.source = iconOf(lastType);
                lastType = shownType;
                switchIcon.restart();
            }

            Image {
                id: leaving

                objectName: "leavingBrandIcon"
                width: brandIcon.width
                height: brandIcon.height
                fillMode: Image.PreserveAspectFit
                opacity: 0
            }
            Image {
                id: entering

                objectName: "enteringBrandIcon"
                width: brandIcon.width
                height: brandIcon.height
                fillMode: Image.PreserveAspectFit
                source: brandIcon.source
            }
            ParallelAnimation {
                id: switchIcon

                NumberAnimation { target: entering; property: "y"; from: -brandIcon.height; to: 0; duration: 500 }
                NumberAnimation { target: entering; property: "opacity"; from: 0; to: 1; duration: 500 }
                NumberAnimation { target: leaving; property: "y"; from: 0; to: brandIcon.height; duration: 500 }
                NumberAnimation { target: leaving; property: "opacity"; from: 1; to: 0; duration: 500 }
            }
        }
    }

    Timer {
        objectName: "brandRotation"
        interval: 1500
        repeat: true
        running: true
        onTriggered: {
            const count = root.field.cardIconTypes.length;
            if (count > 0)
                root.visibleCardTypeIndex = (root.visibleCardTypeIndex + 1) % count;
        }
    }
}

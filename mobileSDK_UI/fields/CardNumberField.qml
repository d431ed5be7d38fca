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
        Image {
            objectName: "brandIcon"
            readonly property var icons: root.field.cardIconTypes
            source: {
                if (root.field.recognizedCardType.length > 0)
                    return root.iconFor(root.field.recognizedCardType);
                if (icons.length === 0)
                    return root.iconFor("");
                return root.visibleCardTypeIndex < icons.length ? root.iconFor(icons[root.visibleCardTypeIndex]) : "";
            }
            height: 16
            width: 20
            fillMode: Image.PreserveAspectFit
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

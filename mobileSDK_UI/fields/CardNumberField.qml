pragma ComponentBehavior: Bound

import QtQuick
import mobileSDK_UI

// The card-number input with the recognised brand's icon, or the generic card while none is.
CustomTextField {
    id: root

    accessory: Component {
        Image {
            objectName: "brandIcon"
            readonly property string brand: root.field.recognizedCardType
            source: {
                const own = brand.length > 0 ? Theme.sdkImage("card_" + brand, Theme.isDark) : "";
                return own.toString().length > 0 ? own : Theme.sdkImage("bankCard", Theme.isDark);
            }
            height: 16
            width: 20
            fillMode: Image.PreserveAspectFit
        }
    }
}

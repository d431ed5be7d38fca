import QtQuick
import mobileSDK_UI

// An alert that is made the first time it is wanted, then kept and reused. Most flows never show
// a given alert, and a screen may hold several (one per saved card): made up front, they would
// delay the screen's first frame for nothing.
// `follow(wanted)` opens or closes the alert, making it first if needed; it is made from
// `alert` with `parentItem` as its parent (an item: a popup shows over its parent's window), as
// if it had been declared there.
QtObject {
    id: onDemand

    required property Component alert
    required property Item parentItem
    // The alert once made; null until it is first wanted.
    property SdkAlert dialog: null

    function follow(wanted) {
        const shown = onDemand.dialog !== null && onDemand.dialog.visible;
        if (wanted && !shown) {
            if (onDemand.dialog === null)
                onDemand.dialog = onDemand.alert.createObject(onDemand.parentItem);
            onDemand.dialog.open();
        } else if (!wanted && shown) {
            onDemand.dialog.close();
        }
    }
}

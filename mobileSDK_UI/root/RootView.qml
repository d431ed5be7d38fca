import QtQuick
import QtQuick.Window
import mobileSDK_UI

// The root of one payment flow: the navigation component in its bottom card, and the state's
// alert as a modal dialog. While the alert is up only its buttons act; each removes the alert
// from the state before its own action runs. An alert that takes the place of an open one
// ignores presses for a moment: they were meant for the one before. When another screen took
// the place of the one under the alert, the focus goes where the new screen puts it as the alert
// closes (however it is answered), as if the screen had just shown; so it does when a part of
// the screen took another's place as a new screen does (a page's failure in place of the page);
// else back where it was.
Item {
    id: root

    required property RootViewModelProtocol viewModel
    // Set by the view factory; the view does not read it.
    property bool cardShown: true

    readonly property alias navigation: navigation
    // The alert dialog: null until the state first wants an alert, then kept for the flow's later
    // alerts.
    readonly property alias alert: alertOnDemand.dialog
    // The screen the alert opened over.
    property Item screenUnderAlert: null
    // The part of that screen that took another's place while the alert was open.
    property Item partShownUnderAlert: null

    // The dialog follows the state's alert. A popup opens only inside a window, and only once
    // it knows that window, so the change is applied after the current one has settled.
    readonly property bool alertWanted: viewModel !== null && viewModel.alertShown && Window.window !== null

    // What the shown alert says and offers; a change while it is open is another alert.
    readonly property string alertShape: root.alert === null ? ""
                                         : root.alert.title + "\n" + root.alert.message + "\n"
                                           + JSON.stringify(root.alert.buttons)

    onAlertWantedChanged: Qt.callLater(showAlertAsWanted)
    // The state's own word, not the binding above: the state may already have dropped the alert
    // whose words are going now.
    onAlertShapeChanged: {
        if (root.alert !== null && root.alert.visible && root.viewModel !== null && root.viewModel.alertShown)
            root.alert.contentReplaced();
    }
    Component.onCompleted: showAlertAsWanted()

    function showAlertAsWanted() {
        alertOnDemand.follow(alertWanted);
    }

    Connections {
        target: ScreenAnnouncer
        function onAnnounced(part) {
            if (root.screenUnderAlert !== null && part !== root.screenUnderAlert)
                root.partShownUnderAlert = part;
        }
    }

    NavigationComponent {
        id: navigation

        anchors.fill: parent
        rootViewModel: root.viewModel
    }

    AlertOnDemand {
        id: alertOnDemand

        parentItem: root
        alert: Component {
            SdkAlert {
                id: alertDialog

                objectName: "alert"
                title: root.viewModel ? root.viewModel.alertTitle : ""
                message: root.viewModel && root.viewModel.alertMessage !== undefined && root.viewModel.alertMessage !== null
                         ? root.viewModel.alertMessage : ""
                buttons: root.viewModel ? root.viewModel.alertButtons : []
                arrivesUnasked: root.viewModel ? root.viewModel.alertArrivesUnasked : false
                messageRoom: root.viewModel ? root.viewModel.alertMessageRoom : []
                onButtonPressed: index => root.viewModel.pressAlertButton(index)
                onAboutToShow: {
                    root.screenUnderAlert = navigation.screen.item;
                }
                // What had the focus went with the screen it was on: the focus is not given back there.
                onAboutToHide: {
                    if (navigation.screen.item !== root.screenUnderAlert || root.partShownUnderAlert !== null)
                        alertDialog.focusBefore = null;
                }
                onClosed: {
                    if (navigation.screen.item !== root.screenUnderAlert)
                        ScreenAnnouncer.screenChanged(navigation.screen.item);
                    else if (root.partShownUnderAlert !== null)
                        ScreenAnnouncer.screenChanged(root.partShownUnderAlert);
                    root.screenUnderAlert = null;
                    root.partShownUnderAlert = null;
                }
            }
        }
    }
}

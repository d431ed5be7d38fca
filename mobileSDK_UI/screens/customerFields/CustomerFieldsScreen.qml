import QtQuick
import mobileSDK_UI

// The customer fields the chosen method needs before the payment can go on.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel

    readonly property alias viewModel: screenModel

    CustomerFieldsScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    FieldsScreenBody {
        anchors.fill: parent
        model: screenModel
        showsBackButton: true
        showsDisclaimer: screenModel.showsDisclaimer
        onPayTapped: screenModel.pay()
        onBackTapped: screenModel.back()
        onCloseTapped: screenModel.close()
    }

    Component.onCompleted: ScreenAnnouncer.screenChanged(screen)
}

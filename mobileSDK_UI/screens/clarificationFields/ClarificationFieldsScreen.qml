import QtQuick
import mobileSDK_UI

// The provider's questions about a payment under way: one required text input per question.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel

    readonly property alias viewModel: screenModel

    ClarificationFieldsScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    FieldsScreenBody {
        anchors.fill: parent
        model: screenModel
        onPayTapped: screenModel.pay()
        onCloseTapped: screenModel.close()
    }

    Component.onCompleted: {
        ScreenAnnouncer.screenChanged(screen);
        screenModel.appeared();
    }
}

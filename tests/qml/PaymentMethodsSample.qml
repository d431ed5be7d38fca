import QtQuick
import mobileSDK_UI

// The payment-methods screen on the sheet's background, over a root view model the test made.
Rectangle {
    id: sample

    required property RootViewModelProtocol viewModel

    color: Theme.sheetBackground

    PaymentMethodsScreen {
        anchors.fill: parent
        parentViewModel: sample.viewModel
    }
}

import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The first screen, while the payment is being opened with the provider: the title of the
// operation and a close button over a shimmering skeleton of the payment-methods screen.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel

    readonly property alias viewModel: screenModel

    InitialLoadingScreenViewModel {
        id: screenModel

        parentViewModel: screen.parentViewModel
    }

    BottomCardViewContent {
        anchors.fill: parent

        header: ColumnLayout {
            width: screen.width
            spacing: Theme.middleSpacing

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.largeSpacing
                Layout.rightMargin: Theme.largeSpacing
                Layout.topMargin: Theme.largeSpacing

                ScreenHeader {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: screenModel.title
                }
                CloseButton {
                    objectName: "closeButton"
                    foregroundColor: Theme.closeButtonTint
                    onTapped: screenModel.close()
                }
            }
            RedactedView {
                objectName: "largeBlock"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.largeSpacing
                Layout.rightMargin: Theme.largeSpacing
                Layout.preferredHeight: 150
                radius: Theme.backgroundSheetCornerRadius
            }
            RowLayout {
                objectName: "pairRow"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.largeSpacing
                Layout.rightMargin: Theme.largeSpacing
                Layout.preferredHeight: Theme.applePayButtonHeight

                Repeater {
                    model: 2

                    RedactedView {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        radius: Theme.buttonCornerRadius
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + Theme.middleSpacing
            color: Theme.sheetBackground

            ColumnLayout {
                id: content

                x: Theme.largeSpacing
                y: Theme.middleSpacing
                width: parent.width - 2 * Theme.largeSpacing
                spacing: 0

                ColumnLayout {
                    objectName: "rows"
                    Layout.fillWidth: true
                    spacing: Theme.smallSpacing

                    Repeater {
                        model: 6

                        RedactedView {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.paymentMethodButtonHeight
                            radius: Theme.buttonCornerRadius
                        }
                    }
                }
                FooterView {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.largeSpacing
                    Layout.bottomMargin: Theme.largeSpacing
                }
            }
        }
    }

    Component.onCompleted: ScreenAnnouncer.screenChanged(screen)
}

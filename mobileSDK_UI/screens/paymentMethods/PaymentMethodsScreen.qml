import QtQuick
import QtQuick.Layouts
import mobileSDK_UI

// The payment-methods screen: the title and close button, the amount card, the stand-alone
// wallet button, one expandable row per saved card and method with the open row's checkout
// form, the policy links and the "powered by" logo. Everything comes from the view model.
Item {
    id: screen

    required property RootViewModelProtocol parentViewModel
    readonly property alias viewModel: methodsViewModel

    PaymentMethodsScreenViewModel {
        id: methodsViewModel

        parentViewModel: screen.parentViewModel
    }

    BottomCardViewContent {
        anchors.fill: parent

        header: RowLayout {
            width: parent ? parent.width : 0

            ScreenHeader {
                objectName: "screenTitle"
                Layout.topMargin: Theme.largeSpacing
                Layout.leftMargin: Theme.largeSpacing
                Layout.fillWidth: true
                text: methodsViewModel.title
            }
            CloseButton {
                objectName: "closeButton"
                Layout.topMargin: Theme.largeSpacing
                Layout.rightMargin: Theme.largeSpacing
                foregroundColor: Theme.closeButtonTint
                onTapped: methodsViewModel.close()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.largeSpacing
            Layout.rightMargin: Theme.largeSpacing
            Layout.topMargin: Theme.middleSpacing
            Layout.bottomMargin: Theme.largeSpacing
            spacing: Theme.middleSpacing

            // Only the card the screen shows is made, and the wallet button only when offered:
            // a hidden one would cost the screen's first frame as much as a shown one.
            Loader {
                Layout.fillWidth: true
                active: methodsViewModel.amountCard === "payment"
                visible: active
                sourceComponent: PaymentOverview {
                    objectName: "paymentOverview"
                    isVatIncluded: methodsViewModel.isVatIncluded
                    priceText: methodsViewModel.priceText
                    currency: methodsViewModel.currency
                    recurringRows: methodsViewModel.recurringRows
                    logoSource: methodsViewModel.logoSource
                    logoSize: methodsViewModel.logoSize
                    logoLabel: methodsViewModel.logoLabel
                    paymentDetails: methodsViewModel.detailRows.length > 0 ? detailsBlock : null
                }
            }
            Loader {
                Layout.fillWidth: true
                active: methodsViewModel.amountCard === "verify"
                visible: active
                sourceComponent: VerifyOverview {
                    objectName: "verifyOverview"
                    paymentID: methodsViewModel.paymentID
                    recurringRows: methodsViewModel.recurringRows
                    logoSource: methodsViewModel.logoSource
                    logoSize: methodsViewModel.logoSize
                    logoLabel: methodsViewModel.logoLabel
                    paymentDescription: methodsViewModel.detailRows.length > 0 ? detailsBlock : null
                }
            }
            Loader {
                Layout.fillWidth: true
                active: methodsViewModel.showsApplePayButton
                visible: active
                sourceComponent: ApplePayButton {
                    objectName: "applePayButton"
                    onTapped: methodsViewModel.applePayTapped()
                }
            }
            Column {
                objectName: "rows"
                Layout.fillWidth: true
                spacing: Theme.smallSpacing

                Repeater {
                    model: methodsViewModel.rows

                    PaymentMethodCell {
                        id: cell

                        // The row's values by role (see PaymentMethodRowsModel).
                        required property var model
                        readonly property string rowId: cell.model.rowId

                        objectName: "row_" + rowId
                        width: parent.width
                        visible: cell.model.isShown
                        methodTitle: cell.model.title
                        isSavedAccount: cell.model.isSavedAccount
                        isExpanded: cell.model.isExpanded
                        isCollapsible: cell.model.isCollapsible
                        hasHeader: cell.model.hasHeader
                        methodImage: imageView
                        content: {
                            switch (cell.model.content) {
                            case "newCard": return newCardForm;
                            case "tokenize": return tokenizeForm;
                            case "savedCard": return savedCardForm;
                            case "applePay": return applePayForm;
                            case "aps": return apsForm;
                            }
                            return null;
                        }
                        onTapped: methodsViewModel.select(cell.rowId)

                        Component {
                            id: imageView

                            MethodImageView {
                                source: cell.model.image
                                isTemplate: cell.model.imageIsTemplate
                                iconUrl: cell.model.iconUrl
                            }
                        }
                        Component {
                            id: newCardForm

                            NewCardCheckoutView {
                                screenModel: methodsViewModel
                                rowId: cell.rowId
                            }
                        }
                        Component {
                            id: tokenizeForm

                            TokenizeCardView {
                                screenModel: methodsViewModel
                                rowId: cell.rowId
                            }
                        }
                        Component {
                            id: savedCardForm

                            SavedCardCheckoutView {
                                screenModel: methodsViewModel
                                rowId: cell.rowId
                            }
                        }
                        Component {
                            id: applePayForm

                            ApplePayCheckoutView {
                                screenModel: methodsViewModel
                                rowId: cell.rowId
                            }
                        }
                        Component {
                            id: apsForm

                            ApsCheckoutView {
                                screenModel: methodsViewModel
                                rowId: cell.rowId
                            }
                        }
                    }
                }
            }
            PolicyView {
                objectName: "policy"
                Layout.alignment: Qt.AlignHCenter
            }
            FooterView {
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }

    Component {
        id: detailsBlock

        PaymentDetailsView {
            details: methodsViewModel.detailRows
        }
    }

    Component.onCompleted: methodsViewModel.appeared(screen)
}

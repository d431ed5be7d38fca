/*
 * Takes the screen's snapshot of the root state, copying some values and working out the others.
 */
#include "mobileSDK_UI/screens/paymentMethods/PaymentMethodsScreenState.h"

namespace mobileSDK_UI {

PaymentMethodsScreenState PaymentMethodsScreenState::of(const RootState& state) {
    // Filled in member order. The qualified names reach the free functions, which members of the
    // same name hide here.
    return PaymentMethodsScreenState{state.paymentOptions,
                                     state.currentMethod,
                                     mobileSDK_UI::isVatIncluded(state),
                                     makePaymentMethodsList(state),
                                     mobileSDK_UI::firstCardMethod(state),
                                     mobileSDK_UI::currentFormData(state),
                                     state.isWalletShownOnAppear};
}

}  // namespace mobileSDK_UI

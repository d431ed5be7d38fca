#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"
#include "mobileSDK_UI/root/FormData.h"
#include "mobileSDK_UI/root/PaymentMethodsListEntity.h"
#include "mobileSDK_UI/root/RootState.h"

namespace mobileSDK_UI {

// What the payment-methods screen reads of the root state, taken at one moment.
struct PaymentMethodsScreenState {
    std::shared_ptr<const PaymentOptions> paymentOptions;
    // The open row.
    std::optional<PaymentMethodsListEntity> currentMethod;
    bool isVatIncluded = false;
    // The rows in display order.
    std::vector<PaymentMethodsListEntity> paymentMethodsList;
    std::shared_ptr<const PaymentMethod> firstCardMethod;
    // What was typed into the open row.
    std::optional<FormData> currentFormData;
    bool isWalletShownOnAppear = false;

    static PaymentMethodsScreenState of(const RootState& state);
};

}  // namespace mobileSDK_UI

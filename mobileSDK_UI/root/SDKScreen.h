#pragma once

#include <string_view>

namespace mobileSDK_UI {

// The screens the navigation component can show. Always derived from the root state, never
// stored.
enum class SDKScreen {
    InitialLoading,
    PaymentMethods,
    CustomerFields,
    ClarificationFields,
    ThreeDSecurePage,
    ApsPage,
    Loading,
    SuccessResult,
    DeclineResult,
    None,
};

// Case name: "initialLoading", ..., "none".
std::string_view name(SDKScreen screen);

}  // namespace mobileSDK_UI

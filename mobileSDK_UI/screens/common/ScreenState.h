#pragma once

#include <functional>

#include "mobileSDK_UI/root/RootState.h"

namespace mobileSDK_UI {

// What a screen's view model reads: the root state itself, where the root keeps it, valid for
// the one read it was handed out for.
using RootStateView = std::reference_wrapper<const RootState>;

// The action of the payment; Sale before the options are known.
inline ActionType actionOf(const RootState& state) {
    return state.paymentOptions ? state.paymentOptions->action() : ActionType::Sale;
}

}  // namespace mobileSDK_UI

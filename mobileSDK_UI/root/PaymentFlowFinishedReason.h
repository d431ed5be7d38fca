#pragma once

#include <memory>
#include <variant>

#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/Payment.h"

namespace mobileSDK_UI {

// Why a flow ended, handed to the facade's finish closure once per flow. Cases in tag order
// 0 to 3.
struct PaymentFlowFinishedReason {
    // An error that ends the flow, shown first in an alert.
    struct WithError {
        CoreError error;
    };
    // The payment succeeded; the payment of the final event, possibly null.
    struct Success {
        std::shared_ptr<const Payment> payment;
    };
    struct Decline {
        std::shared_ptr<const Payment> payment;
    };
    // The customer left before the payment had a final state.
    struct ByUser {};

    using Case = std::variant<WithError, Success, Decline, ByUser>;

    Case value;
};

}  // namespace mobileSDK_UI

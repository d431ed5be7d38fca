#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentMethod.h"
#include "mobileSDK_UI/contract/SavedAccount.h"

namespace mobileSDK_UI {

// What the session's opening answer reports. The cases are in tag order 0 and 1.
struct InitEvent {
    // A payment the provider already holds for this payment id.
    struct OnPaymentRestored {
        std::shared_ptr<const Payment> payment;
    };
    struct OnInitReceived {
        std::vector<std::shared_ptr<const PaymentMethod>> paymentMethods;
        std::vector<std::shared_ptr<const SavedAccount>> savedAccounts;
    };

    using Case = std::variant<OnPaymentRestored, OnInitReceived>;

    Case value;

    std::size_t tag() const { return value.index(); }
};

// Case name: "onPaymentRestored", "onInitReceived".
std::string_view name(const InitEvent& event);

}  // namespace mobileSDK_UI

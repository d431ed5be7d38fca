/*
 * Defines the event a running payment sends, as a variant holding exactly one case with the data
 * that belongs to it. A receiver tells the cases apart by the held type or by the tag, which is
 * the position in the variant.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mobileSDK_UI/contract/ClarificationField.h"
#include "mobileSDK_UI/contract/CustomerField.h"
#include "mobileSDK_UI/contract/Payment.h"
#include "mobileSDK_UI/contract/PaymentStatus.h"
#include "mobileSDK_UI/contract/ThreeDSecurePage.h"

namespace mobileSDK_UI {

// What one running payment reports. The cases are in tag order 0 to 7.
struct PayEvent {
    struct OnCustomerFields {
        std::vector<std::shared_ptr<const CustomerField>> customerFields;
    };
    struct OnClarificationFields {
        std::vector<std::shared_ptr<const ClarificationField>> clarificationFields;
        std::shared_ptr<const Payment> payment;
    };
    // `isTryAgain` is false and the message absent unless the sender fills them in.
    struct OnCompleteWithDecline {
        bool isTryAgain = false;
        std::optional<std::string> paymentMessage;
        std::shared_ptr<const Payment> payment;
    };
    struct OnCompleteWithSuccess {
        std::shared_ptr<const Payment> payment;
    };
    struct OnStatusChanged {
        std::shared_ptr<const PaymentStatus> status;
        std::shared_ptr<const Payment> payment;
    };
    struct OnThreeDSecure {
        std::shared_ptr<const ThreeDSecurePage> page;
        bool isCascading = false;
        std::shared_ptr<const Payment> payment;
    };
    // This case and the next carry no data, not even the payment; the tag is the whole message.
    struct OnPaymentCreated {};
    struct OnThreeDSecureRedirectComplete {};

    using Case = std::variant<OnCustomerFields, OnClarificationFields, OnCompleteWithDecline, OnCompleteWithSuccess,
                              OnStatusChanged, OnThreeDSecure, OnPaymentCreated, OnThreeDSecureRedirectComplete>;

    // A default-made event is not empty: it holds OnCustomerFields with no fields, tag 0.
    Case value;

    // Follows the order of `Case`, so inserting an alternative shifts the tags of those after it.
    std::size_t tag() const { return value.index(); }
};

// Case name: "onCustomerFields", ..., "onThreeDSecureRedirectComplete".
std::string_view name(const PayEvent& event);

}  // namespace mobileSDK_UI

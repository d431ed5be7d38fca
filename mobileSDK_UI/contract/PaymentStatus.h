#pragma once

namespace mobileSDK_UI {

// The provider's status of a payment.
class PaymentStatus {
public:
    virtual ~PaymentStatus() = default;

    // The provider will not change the status any more.
    virtual bool isFinal() const = 0;
    // The customer may try again.
    virtual bool isTryAgain() const = 0;
};

}  // namespace mobileSDK_UI

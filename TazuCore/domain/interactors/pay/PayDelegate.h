#pragma once

#include <memory>
#include <vector>

#include "TazuCore/domain/entities/customer/CustomerField.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelegate.h"

namespace tazu::core {

// What the pay use case reports to the host, on the main thread; the payment's further course
// arrives through the status callbacks.
class PayDelegate : public PaymentStatusDelegate {
public:
    using CustomerFields = std::vector<std::shared_ptr<const CustomerField>>;

    // The pay call succeeded; status polling starts next.
    virtual void onPaymentCreated() = 0;
    // Required customer fields are missing or invalid; nothing was paid. The host answers with
    // PayInteractor::sendCustomerFields.
    virtual void onCustomerFields(CustomerFields customerFields) = 0;
};

}  // namespace tazu::core

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/Account.h"
#include "mobileSDK_UI/contract/CompleteField.h"
#include "mobileSDK_UI/contract/PaymentMethodType.h"
#include "mobileSDK_UI/contract/PaymentStatus.h"

namespace mobileSDK_UI {

// The payment as the provider reported it last. A snapshot: every getter answers the same for
// one object.
class Payment {
public:
    virtual ~Payment() = default;

    virtual std::optional<std::string> id() const = 0;
    // As the provider sent it.
    virtual std::optional<std::string> date() const = 0;
    virtual std::shared_ptr<const Account> paymentAccount() const = 0;
    virtual std::optional<std::vector<std::shared_ptr<const CompleteField>>> paymentCompleteFields() const = 0;
    // The provider's message; the name is part of the contract as spelled.
    virtual std::optional<std::string> paymentMassage() const = 0;
    virtual PaymentMethodType uiPaymentMethodType() const = 0;
    virtual std::shared_ptr<const PaymentStatus> paymentStatus() const = 0;
    // Code of the payment method that carried the payment.
    virtual std::optional<std::string> method() const = 0;
    virtual std::optional<std::string> token() const = 0;
    virtual std::optional<std::int64_t> recurringId() const = 0;
};

}  // namespace mobileSDK_UI

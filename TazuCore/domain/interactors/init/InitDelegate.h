#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"
#include "TazuCore/domain/entities/payment/Payment.h"

namespace tazu::core {

// What the init use case reports to the host, on the main thread.
class InitDelegate {
public:
    using PaymentMethods = std::vector<std::shared_ptr<const PaymentMethod>>;
    using SavedAccounts = std::vector<std::shared_ptr<const SavedAccount>>;

    virtual ~InitDelegate() = default;

    // "/init" succeeded and the session store is filled.
    virtual void onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) = 0;
    // The "/init" answer carried an existing payment; comes after onInitReceived.
    virtual void onPaymentRestored(std::shared_ptr<Payment> payment) = 0;
    virtual void onError(ErrorCode code, const std::string& message) = 0;
};

}  // namespace tazu::core

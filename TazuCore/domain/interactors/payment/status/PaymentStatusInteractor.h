#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/interactors/base/BaseInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelegate.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusRequest.h"

namespace tazu::core {

// Follows one payment at the provider until its outcome, with the 3-D Secure and clarification
// steps on the way. Shared by the pay and the restore use cases; not handed to the host.
class PaymentStatusInteractor : public BaseInteractor<PaymentStatusRequest, PaymentStatusDelegate> {
public:
    using ClarificationFieldValues = std::vector<std::shared_ptr<const ClarificationFieldValue>>;

    using BaseInteractor::BaseInteractor;

    // Starts polling again, keeping what the previous cycles saw; returns once started.
    virtual boost::asio::awaitable<void> checkStatus() = 0;
    // The customer's web view loaded `url`; resumes polling when it is the bank page's return
    // address.
    virtual boost::asio::awaitable<void> threeDSecureRedirectHandle(std::string url) = 0;
    // Sends the customer's clarification values, then resumes polling.
    virtual boost::asio::awaitable<void> sendClarificationFields(ClarificationFieldValues values) = 0;
};

}  // namespace tazu::core

#pragma once

#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/domain/interactors/base/BaseInteractor.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core {

// Turns one pay request into a payment at the provider and follows it. Besides execute(), the
// host feeds the steps that need the customer back into the running payment: each follow-up
// runs as a task of the current run's scope, on the main dispatcher, after the call has
// returned; it is stopped by the next execute() or cancel() and reports escaping failures
// through onError() like the run itself. Without a run scope (before the first execute(), after
// cancel() or clear()) a follow-up does nothing.
class PayInteractor : public BaseInteractor<PayRequest, PayDelegate> {
public:
    using CustomerFieldValues = PayRequest::CustomerFieldValues;
    using ClarificationFieldValues = PaymentStatusInteractor::ClarificationFieldValues;

    PayInteractor(Executor bgDispatcher, Executor mainDispatcher,
                  std::shared_ptr<PaymentStatusInteractor> statusInteractor);

    // A URL the 3-D Secure web view loaded, for the status use case's return check.
    void threeDSecureRedirectHandle(std::string url);
    // The customer's clarification values, sent through the status use case.
    void sendClarificationFields(ClarificationFieldValues fields);
    // The values asked for by onCustomerFields; runs the sale step of the current request.
    void sendCustomerFields(CustomerFieldValues fields);
    // Resumes status polling.
    void continueCheckStatus();

    // Stops the run, then status polling. The restore use case itself is not cancelled, but it
    // polls through the same status use case, so a restored payment's polling stops as well.
    void cancel() override;

protected:
    // The sale step for the request the frame holds, with `values` added to the collected
    // customer-field values.
    virtual boost::asio::awaitable<void> startSale(CustomerFieldValues values) = 0;

    const std::shared_ptr<PaymentStatusInteractor>& statusInteractor() const noexcept { return statusInteractor_; }

private:
    void launchFollowUp(TaskScope::Body step);

    std::shared_ptr<PaymentStatusInteractor> statusInteractor_;
};

}  // namespace tazu::core

/*
 * Turns the host's follow-up calls into tasks on the current run's scope. Three of them go to the
 * status use case and are skipped when there is none; the customer's field values go to
 * startSale(), which the derived class supplies.
 */
#include "TazuCore/domain/interactors/pay/PayInteractor.h"

#include <utility>

namespace tazu::core {

PayInteractor::PayInteractor(Executor bgDispatcher, Executor mainDispatcher,
                             std::shared_ptr<PaymentStatusInteractor> statusInteractor)
    : BaseInteractor(std::move(bgDispatcher), std::move(mainDispatcher)),
      statusInteractor_(std::move(statusInteractor)) {}

void PayInteractor::threeDSecureRedirectHandle(std::string url) {
    if (!statusInteractor_) return;
    // The lambda owns the url and a reference to the status use case, because the step runs after
    // this call has returned.
    launchFollowUp(
        [status = statusInteractor_, url = std::move(url)] { return status->threeDSecureRedirectHandle(url); });
}

void PayInteractor::sendClarificationFields(ClarificationFieldValues fields) {
    if (!statusInteractor_) return;
    launchFollowUp(
        [status = statusInteractor_, fields = std::move(fields)] { return status->sendClarificationFields(fields); });
}

void PayInteractor::sendCustomerFields(CustomerFieldValues fields) {
    // The task keeps this use case alive until the sale step has ended.
    auto self = weak_from_this().lock();
    launchFollowUp([this, self, fields = std::move(fields)] { return startSale(fields); });
}

void PayInteractor::continueCheckStatus() {
    if (!statusInteractor_) return;
    launchFollowUp([status = statusInteractor_] { return status->checkStatus(); });
}

void PayInteractor::cancel() {
    // The run stops first: if it were still going, it could start polling again after the status
    // use case was cancelled.
    BaseInteractor::cancel();
    if (statusInteractor_) statusInteractor_->cancel();
}

void PayInteractor::launchFollowUp(TaskScope::Body step) {
    if (auto scope = this->scope()) scope->launch(std::move(step));
}

}  // namespace tazu::core

/*
 * Resumes a payment already held in the session by building a status request from it and passing
 * that, with the caller's own delegate, to the status use case. run() is over as soon as polling
 * has been started, so later events reach the delegate from the status use case and not from here.
 */
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractorImpl.h"

#include <utility>

#include "TazuCore/base/exceptions/PaymentExceptions.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/threeDSecure/AcsReturnUrl.h"

namespace tazu::core {

PaymentRestoreInteractorImpl::PaymentRestoreInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                                                           std::shared_ptr<PaymentStatusInteractor> statusInteractor,
                                                           std::shared_ptr<SessionRepository> sessionRepository)
    : PaymentRestoreInteractor(std::move(bgDispatcher), std::move(mainDispatcher)),
      statusInteractor_(std::move(statusInteractor)),
      sessionRepository_(std::move(sessionRepository)) {}

void PaymentRestoreInteractorImpl::cancel() {
    PaymentRestoreInteractor::cancel();
    statusInteractor_->cancel();
}

boost::asio::awaitable<void> PaymentRestoreInteractorImpl::run(RequestPtr, CallbackPtr delegate) {
    // Earlier polling stops before the payment is looked up, so a restore that then fails does not
    // leave an old loop reporting.
    statusInteractor_->cancel();
    const auto payment = sessionRepository_->getPayment();
    // payment is dereferenced below, so raiseFailure() has to leave the coroutine here.
    if (!payment) raiseFailure(std::make_shared<PaymentNotFoundException>("Payment not received from init request"));

    // The version-1 return address stands in for a sale answer's; the holder exists even
    // without one.
    auto acsReturnUrl =
        std::make_shared<const AcsReturnUrl>(payment->acs ? payment->acs->termUrl : std::optional<std::string>());
    auto statusRequest = std::make_shared<const PaymentStatusRequest>(
        PaymentStatusDelayType::After, std::move(acsReturnUrl), payment->method,
        payment->paymentMethodType == PaymentMethodType::Aps);
    statusInteractor_->execute(std::move(statusRequest), std::move(delegate));
    co_return;
}

void PaymentRestoreInteractorImpl::onError(const ThrowablePtr& exception) { reportError(exception); }

}  // namespace tazu::core

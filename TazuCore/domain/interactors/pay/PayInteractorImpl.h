#pragma once

#include <atomic>
#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/domain/entities/init/PaymentMethod.h"
#include "TazuCore/domain/interactors/pay/CustomerFieldValueMap.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "TazuCore/domain/interactors/pay/handlers/SaleResponseHandlersFactory.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractor.h"

namespace tazu::core {

// The pay use case: checks a pay request against what the session knows (the merchant's
// customer id, the customer fields of the chosen method, the method's wallet-save mode), asks
// for missing customer fields instead of paying, sends the sale through the handler of the
// request's class, reports that the payment exists and hands it to status polling. Alternative
// methods paid on their own page go straight to polling; a restore goes to the restore use case.
//
// Every run starts by cancelling the status and the restore use cases. That cancel is also the
// moment the status use case forgets its current 3-D Secure page, so a page of an earlier
// attempt never matches a return address of a later one.
class PayInteractorImpl final : public PayInteractor {
public:
    // None of the collaborators may be null. The status use case is the one the restore use
    // case polls with.
    PayInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                      std::shared_ptr<PaymentStatusInteractor> statusInteractor,
                      std::shared_ptr<PaymentRestoreInteractor> restoreInteractor,
                      std::shared_ptr<SaleResponseHandlersFactory> handlersFactory,
                      std::shared_ptr<SessionRepository> sessionRepository);

protected:
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr delegate) override;
    // Works on the request the frame holds now, so that sendCustomerFields() resumes the
    // request of the last execute() with the values that run collected.
    boost::asio::awaitable<void> startSale(CustomerFieldValues values) override;
    void onError(const ThrowablePtr& exception) override;

private:
    std::shared_ptr<const PaymentMethod> findPaymentMethod(const PayRequest* request) const;
    PayDelegate::CustomerFields missingCustomerFields(const PaymentMethod::CustomerFields& fields) const;
    CustomerFieldValues valuesToSend(const PaymentMethod::CustomerFields& fields) const;

    std::shared_ptr<PaymentRestoreInteractor> restoreInteractor_;
    std::shared_ptr<SaleResponseHandlersFactory> handlersFactory_;
    std::shared_ptr<SessionRepository> sessionRepository_;
    CustomerFieldValueMap customerFieldValues_;
    // The stored payment was one the customer may try again when the current request began:
    // the next payment's polling then waits before its first status request.
    std::atomic<bool> isTryAgain_{false};
};

}  // namespace tazu::core

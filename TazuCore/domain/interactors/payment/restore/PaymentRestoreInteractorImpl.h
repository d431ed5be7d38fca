#pragma once

#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractor.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core {

// Continues the payment that "/init" stored: starts status polling on it, first request at once,
// with the same delegate, so the host hears its further course as after a new sale. Sends no
// pay request.
class PaymentRestoreInteractorImpl final : public PaymentRestoreInteractor {
public:
    // Neither collaborator may be null; the status use case is the one the pay use case holds.
    PaymentRestoreInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                                 std::shared_ptr<PaymentStatusInteractor> statusInteractor,
                                 std::shared_ptr<SessionRepository> sessionRepository);

    // Stops this use case, then its polling.
    void cancel() override;

protected:
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr delegate) override;
    void onError(const ThrowablePtr& exception) override;

private:
    std::shared_ptr<PaymentStatusInteractor> statusInteractor_;
    std::shared_ptr<SessionRepository> sessionRepository_;
};

}  // namespace tazu::core

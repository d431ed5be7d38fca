#pragma once

#include <memory>

#include "TazuCore/data/repository/pay/PayRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// Picks the handler of a pay request, bound to the session's repositories.
class SaleResponseHandlersFactory {
public:
    SaleResponseHandlersFactory(std::shared_ptr<PayRepository> payRepository,
                                std::shared_ptr<SessionRepository> sessionRepository);

    // A new handler for the request's exact class; null for a request that is paid without a
    // pay call (ApsSaleRequest, PaymentRestoreRequest) and for none.
    std::shared_ptr<PayRequestHandler> getHandler(const PayRequest* request) const;

private:
    std::shared_ptr<PayRepository> payRepository_;
    std::shared_ptr<SessionRepository> sessionRepository_;
};

}  // namespace tazu::core

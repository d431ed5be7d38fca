/*
 * Turns saved-card requests into pay repository calls. One template does the work for both sale
 * and auth, with the repository method given as a template argument, so a concrete class only
 * pairs a request type with its call.
 */
#pragma once

#include "TazuCore/domain/interactors/pay/card/auth/SavedCardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/SavedCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// A payment with a card the provider keeps for the customer: CVV, account id, customer fields
// and recipient.
template <typename R, auto Operation>
class SavedCardRequestHandler : public PayRequestHandlerOf<R> {
public:
    using PayRequestHandlerOf<R>::PayRequestHandlerOf;

protected:
    // Nothing is checked here: the CVV and account id go to the repository as the request holds
    // them, and its result is returned unchanged.
    PayRequestHandler::Sale send(const R& request, PayRequestHandler::CustomerFields customerFields) override {
        return (this->payRepository().*Operation)(request.cvv, request.accountId, std::move(customerFields),
                                                  request.recipientInfo);
    }
};

// "/card/sale-saved".
class SavedCardSaleRequestHandler final
    : public SavedCardRequestHandler<SavedCardSaleRequest, &PayRepository::savedCardSale> {
public:
    using SavedCardRequestHandler::SavedCardRequestHandler;
};

// "/card/auth-saved".
class SavedCardAuthRequestHandler final
    : public SavedCardRequestHandler<SavedCardAuthRequest, &PayRepository::savedCardAuth> {
public:
    using SavedCardRequestHandler::SavedCardRequestHandler;
};

}  // namespace tazu::core

#pragma once

#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/NewCardSaleRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// The stored-card number the provider expects: none for no type and for None.
std::optional<std::int32_t> storedCardValue(const std::optional<StoredCardType>& storedCardType);

// A payment with a card typed in now: the card data, the customer's save choice (as the pay
// use case settled it), the customer fields, the recipient and the stored-card number.
template <typename R, auto Operation>
class NewCardRequestHandler : public PayRequestHandlerOf<R> {
public:
    using PayRequestHandlerOf<R>::PayRequestHandlerOf;

protected:
    PayRequestHandler::Sale send(const R& request, PayRequestHandler::CustomerFields customerFields) override {
        if (!request.expiryDate) return PayRequestHandler::refuse(std::make_shared<IllegalArgumentException>());
        return (this->payRepository().*Operation)(request.cvv, request.pan, request.expiryDate->year,
                                                  request.expiryDate->month, request.cardHolder, request.saveCard,
                                                  std::move(customerFields), request.recipientInfo,
                                                  storedCardValue(request.storedCardType));
    }
};

// "/card/sale".
class NewCardSaleRequestHandler final : public NewCardRequestHandler<NewCardSaleRequest, &PayRepository::cardSale> {
public:
    using NewCardRequestHandler::NewCardRequestHandler;
};

// "/card/auth".
class CardAuthRequestHandler final : public NewCardRequestHandler<CardAuthRequest, &PayRepository::cardAuth> {
public:
    using NewCardRequestHandler::NewCardRequestHandler;
};

}  // namespace tazu::core

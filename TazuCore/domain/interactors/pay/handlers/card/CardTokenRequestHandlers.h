#pragma once

#include <memory>

#include "TazuCore/base/exceptions/PaymentExceptions.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/domain/interactors/pay/card/auth/CardAuthTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/card/sale/CardSaleTokenizeRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// The merchant's card token from the session's payment info; none when there is no payment
// info or its token is absent or empty.
std::optional<std::string> merchantCardToken(const SessionRepository* sessionRepository);

// A payment with the merchant's card token: the request carries only the CVV, the token comes
// from the payment info. Without a token nothing is sent and the answer is a
// PaymentTokenNotExistException error.
template <typename R, auto Operation>
class CardTokenRequestHandler : public PayRequestHandlerOf<R> {
public:
    CardTokenRequestHandler(std::shared_ptr<PayRepository> payRepository,
                            std::shared_ptr<SessionRepository> sessionRepository)
        : PayRequestHandlerOf<R>(std::move(payRepository)), sessionRepository_(std::move(sessionRepository)) {}

protected:
    PayRequestHandler::Sale send(const R& request, PayRequestHandler::CustomerFields customerFields) override {
        // Read once: the token checked is the token sent.
        auto token = merchantCardToken(sessionRepository_.get());
        if (!token) return PayRequestHandler::refuse(std::make_shared<PaymentTokenNotExistException>());
        return (this->payRepository().*Operation)(request.cvv, std::move(token), std::move(customerFields),
                                                  request.recipientInfo);
    }

private:
    std::shared_ptr<SessionRepository> sessionRepository_;
};

// "/card/sale-token".
class CardSaleTokenizeRequestHandler final
    : public CardTokenRequestHandler<CardSaleTokenizeRequest, &PayRepository::cardTokenSale> {
public:
    using CardTokenRequestHandler::CardTokenRequestHandler;
};

// "/card/auth-token".
class CardAuthTokenizeRequestHandler final
    : public CardTokenRequestHandler<CardAuthTokenizeRequest, &PayRepository::cardTokenAuth> {
public:
    using CardTokenRequestHandler::CardTokenRequestHandler;
};

}  // namespace tazu::core

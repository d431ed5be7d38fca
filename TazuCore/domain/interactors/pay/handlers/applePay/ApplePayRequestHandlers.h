/*
 * Turns Apple Pay requests into pay repository calls. Sale and auth share one template whose
 * second argument is a pointer to the repository method, so the two classes differ only in request
 * type and target call. Verify has its own send() because its call takes no recipient. Both forms
 * of send() only forward fields and hand back the repository's result unchanged.
 */
#pragma once

#include "TazuCore/domain/interactors/pay/applePay/ApplePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/applePay/ApplePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// An Apple Pay payment that may pay out to a recipient: token, customer fields, recipient.
template <typename R, auto Operation>
class ApplePayRecipientRequestHandler : public PayRequestHandlerOf<R> {
public:
    using PayRequestHandlerOf<R>::PayRequestHandlerOf;

protected:
    PayRequestHandler::Sale send(const R& request, PayRequestHandler::CustomerFields customerFields) override {
        // The base class depends on R, so payRepository() is found only through this->. The
        // customer fields arrive by value and can be moved on; the request is const and keeps its
        // own.
        return (this->payRepository().*Operation)(request.token, std::move(customerFields), request.recipientInfo);
    }
};

// "/apple-pay/sale".
class ApplePaySaleRequestHandler final
    : public ApplePayRecipientRequestHandler<ApplePaySaleRequest, &PayRepository::applePaySale> {
public:
    using ApplePayRecipientRequestHandler::ApplePayRecipientRequestHandler;
};

// "/apple-pay/auth".
class ApplePayAuthRequestHandler final
    : public ApplePayRecipientRequestHandler<ApplePayAuthRequest, &PayRepository::applePayAuth> {
public:
    using ApplePayRecipientRequestHandler::ApplePayRecipientRequestHandler;
};

// "/apple-pay/verify": token and customer fields; never a recipient.
class ApplePayVerifyRequestHandler final : public PayRequestHandlerOf<ApplePayVerifyRequest> {
public:
    using PayRequestHandlerOf::PayRequestHandlerOf;

protected:
    Sale send(const ApplePayVerifyRequest& request, CustomerFields customerFields) override {
        return payRepository().applePayVerify(request.token, std::move(customerFields));
    }
};

}  // namespace tazu::core

/*
 * Turns Google Pay requests into pay repository calls. Sale and auth share a template that takes
 * the repository method as a pointer, which requires both methods to accept the same arguments in
 * the same order. Verify stands apart because its call has no recipient argument. No handler here
 * checks the request's fields; they are forwarded as they are.
 */
#pragma once

#include "TazuCore/domain/interactors/pay/googlePay/GooglePayAuthRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePaySaleRequest.h"
#include "TazuCore/domain/interactors/pay/googlePay/GooglePayVerifyRequest.h"
#include "TazuCore/domain/interactors/pay/handlers/PayRequestHandler.h"

namespace tazu::core {

// A Google Pay payment that may pay out to a recipient: merchant id, token, environment,
// customer fields, recipient.
template <typename R, auto Operation>
class GooglePayRecipientRequestHandler : public PayRequestHandlerOf<R> {
public:
    using PayRequestHandlerOf<R>::PayRequestHandlerOf;

protected:
    PayRequestHandler::Sale send(const R& request, PayRequestHandler::CustomerFields customerFields) override {
        // A new request type used with this template needs merchantId, token, environment and
        // recipientInfo members, or the instantiation does not compile. this-> is required because
        // the base class depends on R.
        return (this->payRepository().*Operation)(request.merchantId, request.token, request.environment,
                                                  std::move(customerFields), request.recipientInfo);
    }
};

// "/google-pay/sale".
class GooglePaySaleRequestHandler final
    : public GooglePayRecipientRequestHandler<GooglePaySaleRequest, &PayRepository::gpaySale> {
public:
    using GooglePayRecipientRequestHandler::GooglePayRecipientRequestHandler;
};

// "/google-pay/auth".
class GooglePayAuthRequestHandler final
    : public GooglePayRecipientRequestHandler<GooglePayAuthRequest, &PayRepository::gpayAuth> {
public:
    using GooglePayRecipientRequestHandler::GooglePayRecipientRequestHandler;
};

// "/google-pay/verify": merchant id, token, environment and customer fields; never a recipient.
class GooglePayVerifyRequestHandler final : public PayRequestHandlerOf<GooglePayVerifyRequest> {
public:
    using PayRequestHandlerOf::PayRequestHandlerOf;

protected:
    Sale send(const GooglePayVerifyRequest& request, CustomerFields customerFields) override {
        return payRepository().gpayVerify(request.merchantId, request.token, request.environment,
                                          std::move(customerFields));
    }
};

}  // namespace tazu::core

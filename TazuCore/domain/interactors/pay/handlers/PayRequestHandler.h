#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Response.h"
#include "TazuCore/base/exceptions/Throwable.h"
#include "TazuCore/data/repository/pay/PayRepository.h"
#include "TazuCore/domain/entities/sale/SaleResponse.h"
#include "TazuCore/domain/interactors/pay/PayRequest.h"

namespace tazu::core {

// Sends one pay request as one call of the pay repository and answers the repository's result
// unchanged. Handlers keep nothing between calls; a new one may be made for every sale.
class PayRequestHandler {
public:
    using CustomerFields = PayRepository::CustomerFields;
    using Sale = PayRepository::Sale;

    virtual ~PayRequestHandler() = default;

    // `request` must be of the handler's own class; any other request is answered with a
    // PaymentRequestTypeNotExistException error and nothing is sent.
    virtual Sale execute(std::shared_ptr<const PayRequest> request, CustomerFields customerFields) = 0;

protected:
    // An answer that failed before anything was sent.
    static Sale refuse(ThrowablePtr exception);
    static Sale refuseRequestType();
};

// The handler of the request class R.
template <typename R>
class PayRequestHandlerOf : public PayRequestHandler {
public:
    explicit PayRequestHandlerOf(std::shared_ptr<PayRepository> payRepository)
        : payRepository_(std::move(payRepository)) {}

    Sale execute(std::shared_ptr<const PayRequest> request, CustomerFields customerFields) final {
        auto typed = std::dynamic_pointer_cast<const R>(std::move(request));
        if (!typed || !payRepository_) return refuseRequestType();
        // The repository's coroutine copies its arguments when it is made, so the request may
        // go before the call is awaited.
        return send(*typed, std::move(customerFields));
    }

protected:
    virtual Sale send(const R& request, CustomerFields customerFields) = 0;

    PayRepository& payRepository() const { return *payRepository_; }

private:
    std::shared_ptr<PayRepository> payRepository_;
};

}  // namespace tazu::core

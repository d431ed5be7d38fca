/*
 * Asks the data source for the payment's status and converts the answer to its domain form.
 * status() is a coroutine, so the request goes out when the caller awaits it, and the repository
 * must live until then and through the await.
 */
#include "TazuCore/data/repository/status/StatusRepositoryImpl.h"

#include <cassert>
#include <utility>

#include "TazuCore/base/exceptions/PaymentExceptions.h"

namespace tazu::core {

StatusRepositoryImpl::StatusRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                           std::shared_ptr<const PaymentMapper> paymentMapper)
    : dataSource_(std::move(dataSource)), paymentMapper_(std::move(paymentMapper)) {
    assert(dataSource_ && paymentMapper_);
}

boost::asio::awaitable<Response<StatusResponse>> StatusRepositoryImpl::status(
    std::optional<std::string> paymentMethodCode, std::optional<std::int32_t> paymentMethodType) {
    // The session id stays empty here; the network client adds it.
    ApiStatusRequest request(std::move(paymentMethodCode), paymentMethodType);
    Response<ApiStatusResponse> answer = co_await dataSource_->status(std::move(request));
    if (const ResponseError* error = answer.errorOrNull()) {
        Response<StatusResponse> failed(*error);
        co_return failed;
    }
    const ApiStatusResponse& body = answer.data();
    // Has to come before the payment is dereferenced below. The call itself succeeded, so there is
    // no error to pass on and one is made here.
    if (!body.payment) {
        Response<StatusResponse> missing(ResponseError::general(
            std::make_shared<const PaymentNotFoundException>("Payment object not found in status response")));
        co_return missing;
    }
    // Only the payment goes through the mapper; the status is taken from the answer as it stands.
    StatusResponse converted(body.status, paymentMapper_->transform(*body.payment));
    Response<StatusResponse> found = Response<StatusResponse>::success(std::move(converted));
    co_return found;
}

}  // namespace tazu::core

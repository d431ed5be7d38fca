#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"

#include <cassert>
#include <utility>

namespace tazu::core {

ClarificationRepositoryImpl::ClarificationRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                                         std::shared_ptr<const RequestMapper> requestMapper,
                                                         std::shared_ptr<const PaymentMapper> paymentMapper)
    : dataSource_(std::move(dataSource)),
      requestMapper_(std::move(requestMapper)),
      paymentMapper_(std::move(paymentMapper)) {
    assert(dataSource_ && requestMapper_ && paymentMapper_);
}

boost::asio::awaitable<Response<SendClarificationResponse>> ClarificationRepositoryImpl::send(Values values) {
    ApiSendClarificationFieldsRequest request = requestMapper_->transform(values);
    Response<ApiSendClarificationFieldsResponse> answer =
        co_await dataSource_->sendClarificationFields(std::move(request));
    if (const ResponseError* error = answer.errorOrNull()) {
        Response<SendClarificationResponse> failed(*error);
        co_return failed;
    }
    const auto& payment = answer.data().payment;
    SendClarificationResponse converted(payment ? paymentMapper_->transform(*payment) : nullptr);
    Response<SendClarificationResponse> sent = Response<SendClarificationResponse>::success(std::move(converted));
    co_return sent;
}

}  // namespace tazu::core

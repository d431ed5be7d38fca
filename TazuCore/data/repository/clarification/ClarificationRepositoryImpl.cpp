/*
 * Sends clarification values and sorts the answer into three outcomes. The values are mapped to a
 * request and posted; a data source error is passed on, a refusal in the answer's body becomes a
 * ClarificationFieldsException error, and an accepted answer yields the converted payment. The
 * mapping happens inside the coroutine, so it starts once send() is awaited.
 */
#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"

#include <cassert>
#include <string>
#include <utility>

#include "TazuCore/base/exceptions/PaymentExceptions.h"

namespace tazu::core {

namespace {

constexpr std::string_view kAcceptedStatus = "success";

// Why the provider turned the values down: its own error texts, else the status it gave.
std::string refusalMessage(const ApiSendClarificationFieldsResponse& answer) {
    std::string message;
    if (answer.errors) {
        // The separator goes in once there is text before it: "A" and "B" give "A; B".
        for (const auto& error : *answer.errors) {
            message += (message.empty() ? "" : "; ") + error;
        }
    }
    // Reached when the error list is missing, empty or holds just empty texts, so a refusal never
    // has a blank message.
    if (message.empty()) {
        message = "Clarification was not accepted, status: " + answer.status.value_or("none");
    }
    return message;
}

}  // namespace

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
    // A refused clarification still comes back as a well-formed answer; it must not resume the
    // payment as if the values had been taken.
    const auto& body = answer.data();
    // Both conditions matter: a missing status counts as refused, and so does "success" with a
    // non-empty error list.
    if (body.status != kAcceptedStatus || (body.errors && !body.errors->empty())) {
        std::string message = refusalMessage(body);
        Response<SendClarificationResponse> refused(
            ResponseError::general(std::make_shared<ClarificationFieldsException>(message), message));
        co_return refused;
    }
    // An accepted answer without a payment is still a success, carrying null, so callers must
    // check for it.
    const auto& payment = body.payment;
    SendClarificationResponse converted(payment ? paymentMapper_->transform(*payment) : nullptr);
    Response<SendClarificationResponse> sent = Response<SendClarificationResponse>::success(std::move(converted));
    co_return sent;
}

}  // namespace tazu::core

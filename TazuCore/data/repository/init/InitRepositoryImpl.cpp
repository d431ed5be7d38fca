/*
 * Opens a session by mapping the payment to an init request, posting it and converting the answer.
 * Failures come back as Response errors at three points: a null payment before anything is sent,
 * an error from the data source, and an answer without a session id. The response mapper therefore
 * runs just for answers that carry one.
 */
#include "TazuCore/data/repository/init/InitRepositoryImpl.h"

#include <cassert>
#include <utility>

#include "TazuCore/base/exceptions/SessionNotInitializedException.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/mappers/init/ApiInitRequestFromPaymentInfoMapper.h"

namespace tazu::core {

InitRepositoryImpl::InitRepositoryImpl(std::shared_ptr<PaymentApiDataSource> dataSource,
                                       std::shared_ptr<SessionRepository> sessionRepository,
                                       std::shared_ptr<const InitResponseMapper> initResponseMapper)
    : dataSource_(std::move(dataSource)),
      sessionRepository_(std::move(sessionRepository)),
      initResponseMapper_(std::move(initResponseMapper)) {
    assert(dataSource_ && sessionRepository_ && initResponseMapper_);
}

boost::asio::awaitable<Response<InitResponse>> InitRepositoryImpl::initRequest(
    std::shared_ptr<PaymentInfo> paymentInfo, std::shared_ptr<const RecurrentInfo> /*recurrentInfo*/,
    std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo) {
    // Checked first because the mapping below dereferences the pointer.
    if (!paymentInfo) {
        Response<InitResponse> refused(
            ResponseError::general(std::make_shared<const IllegalArgumentException>("No payment info to open")));
        co_return refused;
    }
    // Built for each call, unlike the injected response mapper, because it holds this call's 3-D
    // Secure data.
    const ApiInitRequestFromPaymentInfoMapper requestMapper(std::move(threeDSecureInfo));
    ApiInitRequest request = requestMapper.transform(*paymentInfo);
    Response<ApiInitResponse> answer = co_await dataSource_->init(std::move(request));
    if (const ResponseError* error = answer.errorOrNull()) {
        Response<InitResponse> failed(*error);
        co_return failed;
    }
    const ApiInitResponse& body = answer.data();
    // A missing id and an empty one are treated alike; an answer that arrived without error can
    // still end here.
    if (!body.sid || body.sid->empty()) {
        Response<InitResponse> noSession(
            ResponseError::general(std::make_shared<const SessionNotInitializedException>()));
        co_return noSession;
    }
    // Uses a member after the await, so the repository must outlive the request.
    Response<InitResponse> opened = Response<InitResponse>::success(initResponseMapper_->transform(body));
    co_return opened;
}

}  // namespace tazu::core

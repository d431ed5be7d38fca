#include "TazuCore/domain/interactors/analytics/error/ErrorEventInteractorImpl.h"

#include <cassert>
#include <exception>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/data/repository/analytics/AnalyticsRepository.h"
#include "TazuCore/utils/Log.h"

namespace tazu::core {
namespace {

constexpr std::string_view kErrorEventTag = "ErrorEventInteractor";

void report(ErrorEventDelegate& callback, const Throwable& exception) {
    callback.onError(ErrorCodeCompanion::from(exception), exception.errorText());
}

// Parameters by value: the task outlives the call that started it.
boost::asio::awaitable<void> sendEvent(std::shared_ptr<AnalyticsRepository> repository, ErrorEvent event,
                                       std::shared_ptr<ErrorEventDelegate> callback) {
    auto answer = co_await repository->error(std::move(event));
    if (!callback) co_return;
    if (const auto* error = answer.errorOrNull()) {
        report(*callback, *error->exception());
    } else {
        callback->onSuccess();
    }
}

}  // namespace

ErrorEventInteractorImpl::ErrorEventInteractorImpl(std::shared_ptr<AnalyticsRepository> analyticsRepository,
                                                   Executor bgDispatcher)
    : analyticsRepository_(std::move(analyticsRepository)), bgDispatcher_(std::move(bgDispatcher)) {
    assert(analyticsRepository_ && "the error-event use case needs its repository");
}

void ErrorEventInteractorImpl::execute(std::shared_ptr<const ErrorEventRequest> request,
                                       std::shared_ptr<ErrorEventDelegate> callback) {
    if (!request) {
        // No event to send; said on the worker like every other outcome.
        if (!callback) return;
        boost::asio::post(bgDispatcher_, [callback] { report(*callback, IllegalArgumentException()); });
        return;
    }
    const ErrorEvent event = *request;
    // Nothing but the repository's answer is reported; a failure thrown out of the task (a
    // delegate that throws) must not take the host down, so it is only noted.
    boost::asio::co_spawn(bgDispatcher_, sendEvent(analyticsRepository_, event, std::move(callback)),
                          [](std::exception_ptr failure) {
                              if (failure) Log::debug(kErrorEventTag, "error event task ended with a failure");
                          });
}

}  // namespace tazu::core

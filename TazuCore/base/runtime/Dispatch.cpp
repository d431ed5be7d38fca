#include "TazuCore/base/runtime/Dispatch.h"

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/JobExecutor.h"

namespace tazu::core {
namespace {

[[noreturn]] void throwCancelled() {
    throw boost::system::system_error(boost::asio::error::operation_aborted);
}

boost::asio::awaitable<bool> callerIsActive() {
    auto state = co_await boost::asio::this_coro::cancellation_state;
    if (state.cancelled() != boost::asio::cancellation_type::none) co_return false;
    auto token = detail::jobTokenOf(co_await boost::asio::this_coro::executor);
    co_return !(token && token->cancelled.load());
}

// g++ 12 destroys the captures of a lambda handed to co_spawn(..., use_awaitable) twice, so
// the call is made by a plain coroutine function.
boost::asio::awaitable<void> callUnlessCancelled(std::shared_ptr<detail::JobToken> token,
                                                 const std::function<void()>* call) {
    if (token && token->cancelled.load()) throwCancelled();
    (*call)();
    co_return;
}

}  // namespace

boost::asio::awaitable<void> runOn(Executor executor, std::function<void()> call) {
    // Kept out of the if: g++ 12 miscompiles a co_await in a condition whose branch throws.
    const bool active = co_await callerIsActive();
    if (!active) throwCancelled();
    auto token = detail::jobTokenOf(co_await boost::asio::this_coro::executor);
    // A strand of its own, so that a cancellation reaching the call never races with it. The
    // caller's cancellation is not passed on to the hop: the call may itself cancel the calling
    // job (a delegate that stops the use case), and a cancelled hop would fail in asio's own
    // hand-back, outside any coroutine that could catch it. The job's token is checked instead.
    auto keepCancellationHere = boost::asio::bind_cancellation_slot(boost::asio::cancellation_slot(),
                                                                    boost::asio::use_awaitable);
    co_await boost::asio::co_spawn(boost::asio::make_strand(executor), callUnlessCancelled(std::move(token), &call),
                                   keepCancellationHere);
    // A job cancelled during the call ends here, before the caller's next step.
    co_await ensureActive();
}

boost::asio::awaitable<void> ensureActive() {
    const bool active = co_await callerIsActive();
    if (!active) throwCancelled();
}

boost::asio::awaitable<bool> isActive() { co_return co_await callerIsActive(); }

boost::asio::awaitable<bool> withTimeLimit(Clock& clock, std::int64_t millis,
                                           std::function<boost::asio::awaitable<void>()> body) {
    namespace asio = boost::asio;
    auto executor = co_await asio::this_coro::executor;
    auto [order, bodyFailure, sleepFailure] =
        co_await asio::experimental::make_parallel_group(asio::co_spawn(executor, body(), asio::deferred),
                                                         asio::co_spawn(executor, clock.sleep(millis), asio::deferred))
            .async_wait(asio::experimental::wait_for_one(), asio::use_awaitable);
    if (order[0] == 0) {
        if (bodyFailure) std::rethrow_exception(bodyFailure);
        co_return true;
    }
    if (sleepFailure) std::rethrow_exception(sleepFailure);
    co_return false;
}

bool isCancellation(const std::exception_ptr& failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const boost::system::system_error& error) {
        return error.code() == boost::asio::error::operation_aborted;
    } catch (...) {
        return false;
    }
}

ThrowablePtr throwableFrom(const std::exception_ptr& failure) {
    if (!failure || isCancellation(failure)) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const ThrowableError& error) {
        if (error.throwable()) return error.throwable();
    } catch (...) {
    }
    return std::make_shared<Exception>();
}

}  // namespace tazu::core

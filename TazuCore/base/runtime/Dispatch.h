#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/exceptions/Throwable.h"
#include "TazuCore/base/runtime/Runtime.h"

namespace tazu::core {

class Clock;

// Runs `call` on `executor`, waits for it, and resumes the caller on the caller's executor.
// When the calling job (see TaskScope) has been cancelled, the call is skipped and the caller
// ends as cancelled: the job is checked on the target executor right before the call, so a job
// cancelled from the main thread never makes a delegate call afterwards. A coroutine outside
// any job is checked only when it enters. A call that cancels its own job still completes, and
// the caller then ends as cancelled. Exceptions thrown by `call` reach the caller.
//
// A call that has not started yet is given up when the calling job is cancelled, and a hop to a
// main loop whose gate is closed (see LoopGate) never starts: the caller ends as cancelled at
// once and waits for no loop.
//
// Coroutine parameters are taken by value: a reference parameter of a coroutine dangles as soon
// as the caller passed a temporary. (Also with g++ 12: hand co_spawn an awaitable made by a
// coroutine function, not a capturing lambda, when its result is awaited.)
boost::asio::awaitable<void> runOn(Executor executor, std::function<void()> call);

// Every delegate call of the core goes through this: hop to main, call, come back.
inline boost::asio::awaitable<void> onMain(Executor main, std::function<void()> call) {
    return runOn(std::move(main), std::move(call));
}

// Runs `work` on the background executor and hands its result back to the caller.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
boost::asio::awaitable<Result> onBackground(Executor background, Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await runOn(std::move(background), std::function<void()>(std::move(work)));
    } else {
        std::optional<Result> result;
        co_await runOn(std::move(background), [&result, &work] { result.emplace(work()); });
        co_return std::move(*result);
    }
}

// Ends the calling coroutine as cancelled when its job or the coroutine has been cancelled.
boost::asio::awaitable<void> ensureActive();
// False once the calling job or coroutine has been cancelled.
boost::asio::awaitable<bool> isActive();

// Runs `body` for at most `millis` of `clock` time. True when the body finished first; false
// when the time ran out, in which case the body has been cancelled and has ended. A failure of
// the body, or a cancellation of the caller, is rethrown.
boost::asio::awaitable<bool> withTimeLimit(Clock& clock, std::int64_t millis,
                                           std::function<boost::asio::awaitable<void>()> body);

// True for the failure with which asio ends a cancelled operation or coroutine.
bool isCancellation(const std::exception_ptr& failure);

// The failure record behind a caught exception: the record a ThrowableError carries, or a
// plain Exception without a message for anything else (foreign exception texts may quote
// input, so they are not passed on). Null for a cancellation or no failure.
ThrowablePtr throwableFrom(const std::exception_ptr& failure);

}  // namespace tazu::core

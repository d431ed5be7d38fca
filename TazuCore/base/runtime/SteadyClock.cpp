/*
 * Reads the monotonic clock in whole milliseconds, suspends coroutines on asio timers, and hands
 * out one clock object that all callers share.
 */
#include "TazuCore/base/runtime/SteadyClock.h"

#include <chrono>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/utils/Duration.h"

namespace tazu::core {

std::int64_t SteadyClock::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

boost::asio::awaitable<void> SteadyClock::sleep(std::int64_t millis) {
    using namespace std::chrono;
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor);
    // Beyond what the clock can represent the timer waits "forever" instead of overflowing
    // into the past.
    const auto now = steady_clock::now();
    // The one millisecond taken off keeps the sum below short of the maximum: with a room of 1000,
    // a wait of 999 is added to now and a wait of 1000 takes the maximum.
    const auto room = duration_cast<milliseconds>(steady_clock::time_point::max() - now).count() - 1;
    const std::int64_t wait = clampWait(millis);
    if (wait >= room) {
        timer.expires_at(steady_clock::time_point::max());
    } else {
        timer.expires_at(now + milliseconds(wait));
    }
    // Cancelling the awaiting coroutine makes this wait throw, so the sleep ends early.
    co_await timer.async_wait(boost::asio::use_awaitable);
}

std::shared_ptr<Clock> steadyClock() {
    static const std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    return clock;
}

}  // namespace tazu::core

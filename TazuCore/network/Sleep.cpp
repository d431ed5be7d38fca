/*
 * Supplies the two waits that can be injected into the retry loop: one on an asio timer, one on
 * the runtime's clock.
 */
#include "TazuCore/network/Sleep.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/base/runtime/Clock.h"

namespace tazu::core {
namespace {

// A separate coroutine, because its parameters are kept in its own frame: the clock stays alive
// through the wait even if the SleepFunction is destroyed meanwhile.
boost::asio::awaitable<void> sleepOn(std::shared_ptr<Clock> clock, std::chrono::milliseconds duration) {
    co_await clock->sleep(duration.count());
}

}  // namespace

SleepFunction steadyTimerSleep() {
    return [](std::chrono::milliseconds duration) -> boost::asio::awaitable<void> {
        boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, duration);
        co_await timer.async_wait(boost::asio::use_awaitable);
    };
}

SleepFunction clockSleep(std::shared_ptr<Clock> clock) {
    return [clock = std::move(clock)](std::chrono::milliseconds duration) { return sleepOn(clock, duration); };
}

}  // namespace tazu::core

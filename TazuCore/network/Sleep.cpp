#include "TazuCore/network/Sleep.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tazu::core {

SleepFunction steadyTimerSleep() {
    return [](std::chrono::milliseconds duration) -> boost::asio::awaitable<void> {
        boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, duration);
        co_await timer.async_wait(boost::asio::use_awaitable);
    };
}

}  // namespace tazu::core

#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <boost/asio/awaitable.hpp>

namespace tazu::core {

class Clock;

// A suspending wait; cancelling the waiting coroutine ends the wait as a cancellation. Injected
// so that tests wait in virtual time.
using SleepFunction = std::function<boost::asio::awaitable<void>(std::chrono::milliseconds)>;

// A steady timer on the waiting coroutine's executor.
SleepFunction steadyTimerSleep();

// The runtime's clock, so that a session's retry waits run in the same time as its polling
// (virtual time in tests).
SleepFunction clockSleep(std::shared_ptr<Clock> clock);

}  // namespace tazu::core

#pragma once

#include <chrono>
#include <functional>

#include <boost/asio/awaitable.hpp>

namespace tazu::core {

// A suspending wait; cancelling the waiting coroutine ends the wait as a cancellation. Injected
// so that tests wait in virtual time.
using SleepFunction = std::function<boost::asio::awaitable<void>(std::chrono::milliseconds)>;

// A steady timer on the waiting coroutine's executor.
SleepFunction steadyTimerSleep();

}  // namespace tazu::core

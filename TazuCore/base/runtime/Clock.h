#pragma once

#include <cstdint>

#include <boost/asio/awaitable.hpp>

namespace tazu::core {

// Time as the core sees it; injected so that tests control it (see FakeClock).
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic milliseconds from an arbitrary origin.
    virtual std::int64_t now() const = 0;

    // Suspends the calling coroutine for this many milliseconds and resumes it on its own
    // executor. A negative wait is a wait of 0 (it still suspends once). Cancelling the
    // coroutine ends the wait at once with a cancellation.
    virtual boost::asio::awaitable<void> sleep(std::int64_t millis) = 0;
};

}  // namespace tazu::core

/*
 * Scales the real steady clock by `speedUp_`: readings are multiplied by it and sleeps divided by
 * it, so the two agree.
 */
#include "tests/support/FastClock.h"

#include <algorithm>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace zelvo::test {

std::int64_t FastClock::now() const {
    using namespace std::chrono;
    // Cut to whole real milliseconds before scaling, so at 100 the reading moves in steps of 100:
    // 7.9 ms gives 700.
    return duration_cast<milliseconds>(steady_clock::now() - start_).count() * speedUp_;
}

boost::asio::awaitable<void> FastClock::sleep(std::int64_t millis) {
    using namespace std::chrono;
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor);
    // Kept well inside what the timer can represent.
    const auto wait = std::clamp<std::int64_t>(millis, 0, std::int64_t{1} << 40);
    // Multiplying first keeps fractions of a millisecond: 2000 at speed 100 becomes 20,000
    // microseconds, or 20 ms. The clamp also keeps this product within 64 bits.
    timer.expires_after(microseconds(wait * 1000 / speedUp_));
    co_await timer.async_wait(boost::asio::use_awaitable);
}

}  // namespace zelvo::test

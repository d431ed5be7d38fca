#pragma once

#include <chrono>
#include <cstdint>

#include "TazuCore/base/runtime/Clock.h"

namespace zelvo::test {

// A steady clock that runs `speedUp` times faster than real time: a two-second poll takes 20 ms
// at the default. Whole flows with their scripted steps and their polling then run quickly in
// the real event loop, while a customer's pause (a test's pause) still counts as time passing
// at the same rate, as it does for a real customer.
class FastClock final : public tazu::core::Clock {
public:
    explicit FastClock(std::int64_t speedUp = 100) : speedUp_(speedUp) {}

    std::int64_t now() const override;
    boost::asio::awaitable<void> sleep(std::int64_t millis) override;

private:
    std::int64_t speedUp_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zelvo::test

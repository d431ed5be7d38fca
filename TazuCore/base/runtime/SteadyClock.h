#pragma once

#include <memory>

#include "TazuCore/base/runtime/Clock.h"

namespace tazu::core {

// Real time over std::chrono::steady_clock and asio timers.
class SteadyClock final : public Clock {
public:
    std::int64_t now() const override;
    boost::asio::awaitable<void> sleep(std::int64_t millis) override;
};

// The process-wide steady clock.
std::shared_ptr<Clock> steadyClock();

}  // namespace tazu::core

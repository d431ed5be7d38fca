#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "TazuCore/base/runtime/Clock.h"

namespace boost::asio {
class io_context;
}

namespace tazu::core {

// Virtual time for tests. Sleepers wait until the test moves time forward; advance() then wakes
// every due sleeper in deadline order (ties in the order they started sleeping) and runs the
// io_context until it is idle after each wake-up, so chains of sleeps play out within one call
// and a ten-minute polling limit takes microseconds. Run every executor of the runtime under
// test on this io_context (Runtime{io, io, fakeClock}) so that everything stays on the test's
// thread. Destroy the clock before the io_context (declare it after).
class FakeClock final : public Clock {
public:
    explicit FakeClock(boost::asio::io_context& io, std::int64_t startMillis = 0);
    ~FakeClock() override;

    std::int64_t now() const override;
    boost::asio::awaitable<void> sleep(std::int64_t millis) override;

    // Moves time forward by `millis` (negative: 0), waking due sleepers on the way.
    void advance(std::int64_t millis);
    // Moves time to the next deadline, if any, and wakes the sleepers due then.
    bool advanceToNextDeadline();
    // Runs the io_context until no handler is ready; time does not move.
    void runUntilIdle();

    std::size_t sleeperCount() const;
    std::optional<std::int64_t> nextDeadline() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tazu::core

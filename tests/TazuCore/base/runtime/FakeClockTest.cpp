/*
 * Checks the virtual clock that the other tests rely on. Coroutines sleep on it and log each wake
 * with the current time, while the test moves time by an amount or to the next deadline. The log
 * shows order and timing, and sleeperCount shows what is still waiting.
 */
#include "TazuCore/base/runtime/FakeClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

struct FakeClockTest : ::testing::Test {
    testing::VirtualRuntime rt;
    // Refers into rt, so it has to be declared after it.
    FakeClock& clock = *rt.clock;
    std::vector<std::string> wakes;

    // The waits run one after another, each counted from the previous wake. Name and waits are
    // captured by value because the coroutine outlives this call.
    void sleeper(std::string name, std::vector<std::int64_t> waits) {
        rt.spawn([this, name, waits]() -> boost::asio::awaitable<void> {
            for (auto wait : waits) {
                co_await clock.sleep(wait);
                wakes.push_back(name + "@" + std::to_string(clock.now()));
            }
        });
    }
};

TEST_F(FakeClockTest, AdvanceWakesDueSleepersInDeadlineOrderAndPlaysOutChains) {
    sleeper("a", {3000});
    sleeper("b", {1000, 1000});
    sleeper("c", {2000});
    // Lets the coroutines reach their first sleep; before that, the clock has no deadlines to
    // report.
    clock.runUntilIdle();
    EXPECT_EQ(clock.sleeperCount(), 3u);
    EXPECT_EQ(clock.nextDeadline(), 1000);

    // Stops 1 ms short of the first deadline. The next advance then ends at 999 + 4001 = 5000,
    // past the last one.
    clock.advance(999);
    EXPECT_TRUE(wakes.empty());
    clock.advance(4001);
    // b's second sleep began at 1000 and is due at 2000 together with c, which started first.
    EXPECT_EQ(wakes, (std::vector<std::string>{"b@1000", "c@2000", "b@2000", "a@3000"}));
    EXPECT_EQ(clock.now(), 5000);
    EXPECT_EQ(clock.sleeperCount(), 0u);
    EXPECT_FALSE(clock.nextDeadline().has_value());
}

TEST_F(FakeClockTest, ZeroAndNegativeWaitsEndWithoutTimeMoving) {
    sleeper("zero", {0});
    // The smallest 64-bit value would wrap if it were used carelessly in arithmetic; like -5, it
    // has to count as already due.
    sleeper("negative", {-5, std::numeric_limits<std::int64_t>::min()});
    clock.runUntilIdle();
    EXPECT_EQ(wakes, (std::vector<std::string>{"zero@0", "negative@0", "negative@0"}));
    EXPECT_EQ(clock.sleeperCount(), 0u);
}

TEST_F(FakeClockTest, HugeWaitsNeverOverflowIntoAnImmediateWake) {
    sleeper("forever", {std::numeric_limits<std::int64_t>::max()});
    // Far beyond any practical wait, yet still short of the sleeper's deadline. A deadline that
    // had wrapped to a negative number would wake it here.
    clock.advance(1'000'000'000'000);
    EXPECT_TRUE(wakes.empty());
    // Time saturates at the end of the range instead of wrapping into the past.
    clock.advance(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(wakes, (std::vector<std::string>{"forever@9223372036854775807"}));
    EXPECT_EQ(clock.now(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(FakeClockTest, AdvanceToNextDeadlineStepsOneDeadlineAtATime) {
    sleeper("a", {100});
    sleeper("b", {250});
    clock.runUntilIdle();
    EXPECT_TRUE(clock.advanceToNextDeadline());
    EXPECT_EQ(wakes, (std::vector<std::string>{"a@100"}));
    EXPECT_TRUE(clock.advanceToNextDeadline());
    EXPECT_EQ(clock.now(), 250);
    // With no sleeper left the call reports false, which is what ends loops that step from
    // deadline to deadline.
    EXPECT_FALSE(clock.advanceToNextDeadline());
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks the two extremes of the real clock's wait, one below zero and one of the largest 64-bit
 * count, with one job for each on a hand-driven loop.
 */
#include "TazuCore/base/runtime/SteadyClock.h"

#include <gtest/gtest.h>

#include <limits>

#include <boost/asio/io_context.hpp>

#include "TazuCore/base/runtime/TaskScope.h"

namespace tazu::core {
namespace {

// No test waits for real time: these waits are either already due or cancelled.
TEST(SteadyClock, NegativeWaitIsDueAtOnceAndHugeWaitDoesNotWrap) {
    boost::asio::io_context io;
    SteadyClock clock;
    auto scope = TaskScope::create(io.get_executor());
    bool negativeDone = false;
    bool hugeDone = false;
    scope->launch([&]() -> boost::asio::awaitable<void> {
        co_await clock.sleep(-5);
        negativeDone = true;
    });
    Job huge = scope->launch([&]() -> boost::asio::awaitable<void> {
        co_await clock.sleep(std::numeric_limits<std::int64_t>::max());
        hugeDone = true;
    });
    while (!negativeDone) ASSERT_GT(io.run_one(), 0u);
    // Runs only what is ready, so the pending huge wait cannot block the test here.
    io.poll();
    EXPECT_FALSE(hugeDone);
    EXPECT_FALSE(huge.isCompleted());

    // The cancel must come before run(), which would otherwise block on the huge wait.
    huge.cancel();
    io.run();
    EXPECT_FALSE(hugeDone);
    EXPECT_TRUE(huge.isCompleted());
    EXPECT_LE(clock.now(), SteadyClock().now());
}

}  // namespace
}  // namespace tazu::core

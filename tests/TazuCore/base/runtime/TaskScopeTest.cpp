#include "TazuCore/base/runtime/TaskScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

class TaskScopeTest : public testing::ScopeFixture {};

TEST_F(TaskScopeTest, JobStartsAfterLaunchHasReturned) {
    bool ran = false;
    Job job = scope->launch([&]() -> boost::asio::awaitable<void> {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(job.isActive());
    clock.runUntilIdle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(job.isCompleted());
    EXPECT_FALSE(job.isCancelled());
    EXPECT_TRUE(reported.empty());
}

// Launched from a job already running on the same executor, as a use case starts its follow-up
// jobs: the launcher still gets the Job before the new job runs, so it can keep and cancel it.
TEST_F(TaskScopeTest, JobLaunchedFromAJobOnTheSameExecutorStartsAfterLaunchHasReturned) {
    std::vector<std::string> steps;
    scope->launch([&]() -> boost::asio::awaitable<void> {
        Job inner = scope->launch(rt.runtime.background, [&]() -> boost::asio::awaitable<void> {
            steps.push_back("inner ran");
            co_return;
        });
        steps.push_back(inner.isActive() ? "launch returned" : "launch returned late");
        co_return;
    });
    clock.runUntilIdle();
    EXPECT_EQ(steps, (std::vector<std::string>{"launch returned", "inner ran"}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(TaskScopeTest, CancelEndsEveryJobAtItsNextSuspensionSilently) {
    int finished = 0;
    auto body = [&]() -> boost::asio::awaitable<void> {
        co_await clock.sleep(1000);
        ++finished;
    };
    Job first = scope->launch(body);
    Job second = scope->launch(rt.runtime.background, body);
    clock.runUntilIdle();
    EXPECT_EQ(clock.sleeperCount(), 2u);

    scope->cancel();
    clock.advance(5000);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(clock.sleeperCount(), 0u);
    EXPECT_TRUE(first.isCancelled() && first.isCompleted());
    EXPECT_TRUE(second.isCancelled() && second.isCompleted());
    EXPECT_TRUE(reported.empty());

    // A cancelled scope runs nothing more.
    bool ran = false;
    Job late = scope->launch([&]() -> boost::asio::awaitable<void> {
        ran = true;
        co_return;
    });
    clock.runUntilIdle();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(late.isCancelled());
}

TEST_F(TaskScopeTest, EscapingFailuresReachTheHandlerAsRecords) {
    auto notFound = std::make_shared<PaymentNotFoundException>("Payment not received from init request");
    struct Row {
        std::function<void()> fail;
        std::string simpleName;
        std::optional<std::string> message;
    };
    const std::vector<Row> rows = {
        {[&] { raiseFailure(notFound); }, "PaymentNotFoundException", "Payment not received from init request"},
        // Foreign exception texts may quote input; they are not passed on.
        {[] { throw std::runtime_error("last read: '4111111111111111'"); }, "Exception", std::nullopt},
        {[] { throw 42; }, "Exception", std::nullopt},
    };
    for (const auto& row : rows) {
        reported.clear();
        scope->launch([&]() -> boost::asio::awaitable<void> {
            co_await clock.sleep(10);
            row.fail();
        });
        clock.advance(10);
        ASSERT_EQ(reported.size(), 1u) << row.simpleName;
        EXPECT_EQ(reported[0]->simpleName(), row.simpleName);
        EXPECT_EQ(reported[0]->message(), row.message);
    }
    EXPECT_EQ(reported[0]->simpleName(), "Exception");
}

TEST_F(TaskScopeTest, FailureOfACancelledJobIsNotReported) {
    Job job = scope->launch([&]() -> boost::asio::awaitable<void> {
        try {
            co_await clock.sleep(1000);
        } catch (...) {
        }
        raiseFailure(std::make_shared<IllegalStateException>("after cancel"));
    });
    clock.runUntilIdle();
    job.cancel();
    clock.advance(1000);
    EXPECT_TRUE(job.isCompleted());
    EXPECT_TRUE(reported.empty());
}

// The delegate call of a background job must not happen once the job was cancelled on main,
// even when its hop to main is already queued. Main and background are separate loops here, so
// the hop really waits in main's queue.
TEST_F(TaskScopeTest, QueuedHopToMainIsDroppedAfterCancel) {
    boost::asio::io_context background;
    bool delegateCalled = false;
    bool resumedAfterHop = false;
    Job job = scope->launch(background.get_executor(), [&]() -> boost::asio::awaitable<void> {
        co_await onMain(rt.runtime.main, [&] { delegateCalled = true; });
        resumedAfterHop = true;
    });
    background.poll();  // the job runs up to its hop, which now waits on main
    job.cancel();
    for (int round = 0; round < 10; ++round) {
        background.restart();
        background.poll();
        clock.runUntilIdle();
    }
    EXPECT_FALSE(delegateCalled);
    EXPECT_FALSE(resumedAfterHop);
    EXPECT_TRUE(job.isCompleted());
    EXPECT_TRUE(reported.empty());
}

TEST_F(TaskScopeTest, CancellingOneJobLeavesTheOthers) {
    std::vector<int> done;
    Job a = scope->launch([&]() -> boost::asio::awaitable<void> {
        co_await clock.sleep(100);
        done.push_back(1);
    });
    Job b = scope->launch([&]() -> boost::asio::awaitable<void> {
        co_await clock.sleep(100);
        done.push_back(2);
    });
    clock.runUntilIdle();
    a.cancel();
    clock.advance(100);
    EXPECT_EQ(done, std::vector<int>{2});
    EXPECT_FALSE(b.isCancelled());
    EXPECT_FALSE(scope->isCancelled());
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks how jobs hand calls to other executors, how time limits end a body, and how cancellation
 * passes through both. The DispatchTest cases launch a job in the fixture's scope, turn the
 * virtual clock and read what the job left in local variables; failures that escape a job are
 * collected in reported. The DispatchLoopTest cases use two separate io_contexts, run by hand, to
 * stop a job between queuing its call and getting the answer.
 */
#include "TazuCore/base/runtime/Dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include <boost/asio/io_context.hpp>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/LoopGate.h"
#include "TazuCore/base/runtime/TaskScope.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

class DispatchTest : public testing::ScopeFixture {};

TEST_F(DispatchTest, OnBackgroundHandsTheResultBack) {
    int result = 0;
    scope->launch([&]() -> boost::asio::awaitable<void> {
        // The first call returns a value, the second returns nothing. Each co_await resumes after
        // its call is done, so the result is 42 and then 43.
        result = co_await onBackground(rt.runtime.background, [] { return 6 * 7; });
        co_await onBackground(rt.runtime.background, [&] { result += 1; });
    });
    clock.runUntilIdle();
    EXPECT_EQ(result, 43);
}

TEST_F(DispatchTest, ExceptionsOfTheCallReachTheCaller) {
    scope->launch([&]() -> boost::asio::awaitable<void> {
        // The throw happens inside the call on the main executor. It has to travel back into the
        // awaiting job, end it there and reach the scope's report.
        co_await onMain(rt.runtime.main, [] { raiseFailure(std::make_shared<IllegalStateException>("no page")); });
    });
    clock.runUntilIdle();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]->message(), "no page");
}

TEST_F(DispatchTest, EnsureActiveStopsACancelledJob) {
    std::vector<std::string> steps;
    Job job = scope->launch([&]() -> boost::asio::awaitable<void> {
        steps.push_back(co_await isActive() ? "active" : "inactive");
        // Even a wait of zero suspends the job, which gives the test a point between the two steps
        // at which to cancel.
        co_await clock.sleep(0);
        co_await ensureActive();
        steps.push_back("went on");
    });
    // Runs exactly one handler. runUntilIdle here would let the job finish before it could be
    // cancelled.
    ASSERT_EQ(rt.io.poll_one(), 1u);  // runs up to the sleep
    job.cancel();
    clock.runUntilIdle();
    EXPECT_EQ(steps, std::vector<std::string>{"active"});
}

// The status polling runs a loop of 2 s pauses under a 600 s limit; virtual time makes it instant.
TEST_F(DispatchTest, TimeLimitEndsAnEndlessPollingLoop) {
    int cycles = 0;
    // Empty means that the limited call never returned, false that the limit ended it, true that
    // the body finished by itself.
    std::optional<bool> finished;
    scope->launch([&]() -> boost::asio::awaitable<void> {
        finished = co_await withTimeLimit(clock, 600'000, [&]() -> boost::asio::awaitable<void> {
            for (;;) {
                co_await clock.sleep(2000);
                ++cycles;
            }
        });
    });
    // Pauses end at 2000, 4000 and so on up to 598,000, which makes 299 cycles before the limit is
    // due.
    clock.advance(600'000);
    ASSERT_TRUE(finished.has_value());
    EXPECT_FALSE(*finished);
    // The limit started first, so at 600,000 ms it wins over the 300th pause due then.
    EXPECT_EQ(cycles, 299);
    EXPECT_EQ(clock.now(), 600'000);
    // Neither the limit's timer nor the pause that was cut short may stay registered.
    EXPECT_EQ(clock.sleeperCount(), 0u);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DispatchTest, TimeLimitLetsAFinishedBodyGoAndPassesFailuresOn) {
    std::optional<bool> finished;
    scope->launch([&]() -> boost::asio::awaitable<void> {
        finished = co_await withTimeLimit(clock, 600'000, [&]() -> boost::asio::awaitable<void> {
            co_await clock.sleep(4000);
        });
        // The second limit starts at 4000 and its body fails 1 ms later, so advancing to 4001
        // covers both calls. The failure must pass through withTimeLimit and not be turned into a
        // false result.
        co_await withTimeLimit(clock, 600'000, [&]() -> boost::asio::awaitable<void> {
            co_await clock.sleep(1);
            raiseFailure(std::make_shared<PaymentNotFoundException>("Payment object not found in status response"));
        });
    });
    clock.advance(4001);
    EXPECT_EQ(finished, true);
    EXPECT_EQ(clock.sleeperCount(), 0u);  // the limits' timers are gone
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]->simpleName(), "PaymentNotFoundException");
}

TEST_F(DispatchTest, CancellingTheCallerEndsATimeLimitedBody) {
    bool bodyEnded = false;
    Job job = scope->launch([&]() -> boost::asio::awaitable<void> {
        co_await withTimeLimit(clock, 600'000, [&]() -> boost::asio::awaitable<void> {
            co_await clock.sleep(2000);
            bodyEnded = true;
        });
    });
    // Brings the body to its pause first, so that the cancel meets a job that is waiting inside
    // the limit.
    clock.runUntilIdle();
    job.cancel();
    // Goes past both the 2000 ms pause and the 600,000 ms limit; if either had survived the
    // cancel, it would fire now.
    clock.advance(700'000);
    EXPECT_FALSE(bodyEnded);
    EXPECT_TRUE(job.isCompleted());
    EXPECT_EQ(clock.sleeperCount(), 0u);
    EXPECT_TRUE(reported.empty());
}


// A delegate may stop its use case from inside the call (the host cancels the flow on an
// outcome): the calling job ends there, silently, and the run loop goes on.
TEST_F(DispatchTest, ACallThatCancelsItsOwnJobEndsTheJobSilently) {
    for (const bool wholeScope : {false, true}) {
        SCOPED_TRACE(wholeScope ? "the scope is cancelled" : "the job is cancelled");
        // Each pass gets a scope of its own, because one of them cancels it as a whole.
        auto own = TaskScope::create(rt.runtime.background);
        std::vector<std::string> steps;
        // Declared before the launch so that the body can capture the handle by reference. The
        // body first runs inside runUntilIdle, when the assignment is already done.
        Job job;
        job = own->launch([&]() -> boost::asio::awaitable<void> {
            co_await onMain(rt.runtime.main, [&] {
                steps.push_back("call");
                if (wholeScope) {
                    own->cancel();
                } else {
                    job.cancel();
                }
            });
            steps.push_back("went on");
        });
        EXPECT_NO_THROW(clock.runUntilIdle());
        EXPECT_EQ(steps, std::vector<std::string>{"call"});
        EXPECT_TRUE(job.isCompleted());
    }
    EXPECT_TRUE(reported.empty());
}

// A job on a worker that hops to a separate main loop, which the test runs (or not) by hand.
struct LoopHop {
    boost::asio::io_context worker;
    // Held by pointer so that a test can destroy the loop while a call is still queued in it.
    std::unique_ptr<boost::asio::io_context> loop = std::make_unique<boost::asio::io_context>();
    std::shared_ptr<LoopGate> gate = std::make_shared<LoopGate>();
    std::vector<std::string> steps;
    Job job;

    // The job captures this, so the object must stay in place until the job has ended.
    void start() {
        job = TaskScope::create(worker.get_executor())->launch([this]() -> boost::asio::awaitable<void> {
            co_await onMain(gatedLoop(loop->get_executor(), gate), [this] { steps.push_back("call"); });
            steps.push_back("went on");
        });
    }
};

TEST(DispatchLoopTest, AHopNeverWaitsOnALoopThatIsClosedOrGone) {
    {
        SCOPED_TRACE("the gate is closed before the hop");
        LoopHop hop;
        hop.gate->close();
        hop.start();
        // run() returns once the worker has nothing left to do, so the completed job shows that
        // the hop gave up and did not wait for an answer.
        hop.worker.run();
        EXPECT_TRUE(hop.job.isCompleted());
        EXPECT_EQ(hop.loop->poll(), 0u) << "something reached a closed loop";
    }
    {
        SCOPED_TRACE("the job is cancelled while its call waits in the loop");
        LoopHop hop;
        hop.start();
        // poll() runs what is ready without blocking. Afterwards the job is suspended in its hop
        // and the call sits in the loop, which has not run yet.
        hop.worker.poll();
        hop.job.cancel();
        hop.worker.run();
        EXPECT_TRUE(hop.job.isCompleted());
        // The loop turns only after the cancel. Whatever is still queued there may run, but it
        // must not make the call.
        hop.loop->poll();
        EXPECT_TRUE(hop.steps.empty()) << "the call ran after its job was cancelled";
    }
    {
        SCOPED_TRACE("the loop is destroyed with the call still waiting");
        LoopHop hop;
        hop.start();
        hop.worker.poll();
        // Destroying an io_context discards its queued handlers without running them. The job must
        // still be woken and complete, although no answer can come.
        hop.loop.reset();
        hop.worker.run();
        EXPECT_TRUE(hop.job.isCompleted());
        EXPECT_TRUE(hop.steps.empty());
    }
}

TEST(DispatchLoopTest, AnOpenGateLetsTheCallThrough) {
    LoopHop hop;
    hop.start();
    // The order follows the hop: the worker queues the call, the loop runs it, and the worker then
    // resumes the job for "went on".
    hop.worker.poll();
    hop.loop->run();
    hop.worker.run();
    EXPECT_EQ(hop.steps, (std::vector<std::string>{"call", "went on"}));
}

}  // namespace
}  // namespace tazu::core

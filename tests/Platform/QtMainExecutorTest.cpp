/*
 * Checks that work posted to the Qt main executor runs on the thread that drives Qt's event loop,
 * here the test's own thread. The tests go from a plain post, through a coroutine that visits a
 * pool and waits on a timer, to a whole mock payment session. Nothing moves until spinUntil or
 * processEvents runs the loop. One test destroys the context with work still queued.
 */
#include "Platform/qt/QtMainExecutor.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <gtest/gtest.h>

#include "TazuCore/base/runtime/Dispatch.h"

namespace {

namespace asio = boost::asio;

// Runs Qt's event loop until `done` holds; fails the test if that takes more than 20 s, so a
// broken hop shows as a failure instead of a hang.
template <typename Predicate>
void spinUntil(Predicate done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // A failed assertion returns from this helper only, so the calling test goes on to its own
        // checks.
        ASSERT_LT(timer.elapsed(), 20000) << "the work never came back to the GUI thread";
        // Handles pending events for at most about 10 ms, then returns so that the predicate is
        // tested again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST(QtMainExecutor, ConvertsToTheCoreExecutorAndRunsPostedWorkOnTheGuiThread) {
    platform::QtMainContext context;
    const asio::any_io_executor main = context.executor();
    const auto gui = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    std::thread poster([&] { asio::post(main, [&] { ranOn = std::this_thread::get_id(); ran = true; }); });
    // Joining first means the post has surely happened, and makes it safe to read ran from this
    // thread.
    poster.join();
    EXPECT_FALSE(ran) << "posting never runs the work in place";
    spinUntil([&] { return ran; });
    EXPECT_EQ(ranOn, gui);
}

// The pointers refer to locals of the test, which stay alive because the test spins until finished
// is set, the last thing done here.
asio::awaitable<void> hopToPoolAndBack(asio::any_io_executor pool, std::thread::id* poolThread,
                                       std::thread::id* resumedOn, bool* finished) {
    co_await tazu::core::runOn(pool, [poolThread] { *poolThread = std::this_thread::get_id(); });
    *resumedOn = std::this_thread::get_id();
    // A timer on the main executor also completes back on the GUI thread.
    asio::steady_timer timer(co_await asio::this_coro::executor, std::chrono::milliseconds(1));
    co_await timer.async_wait(asio::use_awaitable);
    EXPECT_EQ(std::this_thread::get_id(), *resumedOn);
    *finished = true;
}

TEST(QtMainExecutor, CoroutineResumesOnTheGuiThreadAfterPoolWorkAndTimers) {
    platform::QtMainContext context;
    // A single worker thread is enough to show that the work left the GUI thread.
    asio::thread_pool pool(1);
    std::thread::id poolThread;
    std::thread::id resumedOn;
    bool finished = false;
    asio::co_spawn(asio::any_io_executor(context.executor()),
                   hopToPoolAndBack(pool.get_executor(), &poolThread, &resumedOn, &finished), asio::detached);
    spinUntil([&] { return finished; });
    EXPECT_NE(poolThread, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    pool.join();
}

TEST(QtMainExecutor, WorkStillQueuedWhenTheContextGoesIsDroppedUnrun) {
    auto ran = std::make_shared<bool>(false);
    auto alive = std::make_shared<int>(0);
    // The handler takes over the only strong reference, so this expires exactly when the handler
    // is destroyed.
    std::weak_ptr<int> watch = alive;
    {
        platform::QtMainContext context;
        asio::post(context.executor(), [ran, alive = std::move(alive)] { *ran = true; });
    }
    // Gives an event left behind by the destroyed context its chance to run, which would set the
    // flag.
    QCoreApplication::processEvents();
    EXPECT_FALSE(*ran);
    EXPECT_TRUE(watch.expired()) << "the dropped handler is destroyed, not leaked";
}

}  // namespace

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/SessionFlowHost.h"

namespace {

TEST(QtMainExecutor, MockFlowRunsToItsEndInsideQtsEventLoop) {
    using namespace tazu::core;
    platform::QtMainContext context;
    auto config = TAZUCoreSessionConfig::mockFullSuccessFlow(Duration::millis(0));
    // Set before the session is built from the config, so that the session's work goes through
    // Qt's event loop.
    config->runtime = std::make_shared<const Runtime>(Runtime::production(context.executor()));
    auto session = std::make_shared<TAZUCoreSession>(config);
    auto host = std::make_shared<tazu::core::testing::SessionFlowHost>(session);
    host->start(std::make_shared<PaymentInfo>(1, "payment-1", 1000, "EUR"));
    spinUntil([&] { return host->finished; });
    // Stops the test here when no event came, since front() and back() need a non-empty list.
    ASSERT_FALSE(host->events.empty());
    EXPECT_EQ(host->events.front(), "init");
    EXPECT_EQ(host->events.back(), "success");
    session->cancel();
}

}  // namespace

/*
 * Tests what BaseInteractor gives its subclasses: validating the request, running it after execute
 * has returned, cancelling a previous run and reporting failures. A probe subclass sleeps on the
 * virtual clock for as long as its request says and then either fails or calls the delegate, so a
 * test can stop, replace or clear a run at a chosen moment. The final test uses a real main loop
 * and a thread pool to compare thread ids.
 */
#include "TazuCore/domain/interactors/base/BaseInteractor.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "TazuCore/base/Request.h"
#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

class ProbeRequest : public Request {
public:
    ProbeRequest(std::string name, bool valid = true, std::int64_t work = 1000, ThrowablePtr failWith = nullptr)
        : name(std::move(name)), valid(valid), work(work), failWith(std::move(failWith)) {}
    bool validate() const override { return valid; }

    std::string name;
    bool valid;
    std::int64_t work;
    ThrowablePtr failWith;
};

class ProbeDelegate {
public:
    void onError(ErrorCode code, const std::string& message) {
        events.push_back("error " + std::string(name(code)) + " " + message);
    }
    void onDone(const std::string& request) { events.push_back("done " + request); }

    std::vector<std::string> events;
};

// Waits `work` ms, then fails or reports done through the delegate it was given.
class ProbeInteractor : public BaseInteractor<ProbeRequest, ProbeDelegate> {
public:
    ProbeInteractor(const Runtime& runtime)
        : BaseInteractor(runtime.background, runtime.main), clock_(runtime.clock) {}

    int runs = 0;

protected:
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) override {
        // Counted before the sleep, so a run that is cancelled later still counts and a refused
        // request does not.
        ++runs;
        co_await clock_->sleep(request->work);
        // Raising ends the run before onDone; the failure comes back through onError and reaches
        // the delegate from there.
        if (request->failWith) raiseFailure(request->failWith);
        // The lambda uses the callback handed to this run, so it still reports after clear(). It
        // can capture by reference because run stays suspended until the lambda has finished.
        co_await onMain(mainDispatcher(), [&] {
            if (callback) callback->onDone(request->name);
        });
    }
    // reportError goes to the interactor's current delegate, unlike run, so a failure after
    // clear() goes unheard.
    void onError(const ThrowablePtr& exception) override { reportError(exception); }

private:
    std::shared_ptr<Clock> clock_;
};

struct BaseInteractorTest : ::testing::Test {
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::shared_ptr<ProbeInteractor> interactor = std::make_shared<ProbeInteractor>(rt.runtime);
    std::shared_ptr<ProbeDelegate> delegate = std::make_shared<ProbeDelegate>();

    static std::shared_ptr<const ProbeRequest> request(std::string name, bool valid = true, std::int64_t work = 1000,
                                                       ThrowablePtr failWith = nullptr) {
        return std::make_shared<ProbeRequest>(std::move(name), valid, work, std::move(failWith));
    }
};

TEST_F(BaseInteractorTest, InvalidRequestIsReportedOnceAsIllegalArgumentsAndNotRun) {
    interactor->execute(request("a", false), delegate);
    EXPECT_TRUE(delegate->events.empty());  // nothing happens before execute has returned
    clock.advance(10'000);
    EXPECT_EQ(delegate->events, std::vector<std::string>{
                                    "error ILLEGAL_ARGUMENTS com.corvanel.tazu.core.base.exceptions.IllegalArgumentException"});
    EXPECT_EQ(interactor->runs, 0);
}

TEST_F(BaseInteractorTest, SecondExecuteCancelsTheFirstRunSilently) {
    interactor->execute(request("first"), delegate);
    // Puts the first run in the middle of its sleep. It would finish at 1000; the second starts at
    // 500 and finishes at 1500, so "done second" alone shows that the first was cancelled.
    clock.advance(500);
    interactor->execute(request("second"), delegate);
    clock.advance(10'000);
    EXPECT_EQ(delegate->events, std::vector<std::string>{"done second"});
    EXPECT_EQ(interactor->runs, 2);
}

TEST_F(BaseInteractorTest, FailureEscapingTheRunReachesTheDelegate) {
    interactor->execute(
        request("a", true, 10, std::make_shared<PaymentNotFoundException>("Payment not received from init request")),
        delegate);
    clock.advance(10);
    EXPECT_EQ(delegate->events, std::vector<std::string>{"error PAYMENT_NOT_FOUND Payment not received from init request"});
}

TEST_F(BaseInteractorTest, CancelStopsTheRunAndTheFrameStaysUsable) {
    interactor->cancel();  // idle: nothing to do
    interactor->execute(request("a"), delegate);
    // Lets the run reach its sleep, so cancel() has a sleeper to remove; the count of 0 below
    // shows that it does not linger on the clock.
    clock.advance(10);
    interactor->cancel();
    clock.advance(10'000);
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_EQ(clock.sleeperCount(), 0u);

    interactor->execute(request("b"), delegate);
    clock.advance(1000);
    EXPECT_EQ(delegate->events, std::vector<std::string>{"done b"});
}

TEST_F(BaseInteractorTest, ClearLeavesTheRunGoingButOutOfReach) {
    interactor->execute(request("a"), delegate);
    clock.advance(10);
    interactor->clear();
    interactor->cancel();  // no longer reaches the run
    clock.advance(1000);
    // The run still reports through the delegate it was given.
    EXPECT_EQ(delegate->events, std::vector<std::string>{"done a"});

    // Failures are reported through the current delegate, which clear() forgot.
    interactor->execute(request("b", true, 10, std::make_shared<IllegalStateException>("x")), delegate);
    // Starts the run without reaching the end of its 10 ms, so clear() comes while it sleeps. The
    // earlier clear() does not matter here, since execute was given the delegate anew.
    clock.runUntilIdle();
    interactor->clear();
    clock.advance(10);
    EXPECT_EQ(delegate->events, std::vector<std::string>{"done a"});
}

// With real threads: the run's background work happens off the main thread, and the delegate
// is called on the main thread, the one running the io_context.
class ThreadProbe : public BaseInteractor<ProbeRequest, std::promise<std::pair<std::thread::id, std::thread::id>>> {
public:
    using BaseInteractor::BaseInteractor;

protected:
    // The promise itself serves as the delegate here, and the run hands over both thread ids in
    // one value.
    boost::asio::awaitable<void> run(RequestPtr, CallbackPtr callback) override {
        auto backgroundThread = co_await onBackground(bgDispatcher(), [] { return std::this_thread::get_id(); });
        co_await onMain(mainDispatcher(), [&] { callback->set_value({backgroundThread, std::this_thread::get_id()}); });
    }
    void onError(const ThrowablePtr&) override {}
};

TEST(BaseInteractorThreads, DelegateCallsArriveOnTheMainThread) {
    boost::asio::io_context mainLoop;
    // Without pending work run() would return at once, possibly before execute is posted; the
    // guard keeps the loop going until it is reset.
    auto work = boost::asio::make_work_guard(mainLoop);
    std::promise<std::thread::id> mainThreadId;
    std::thread mainThread([&] {
        mainThreadId.set_value(std::this_thread::get_id());
        mainLoop.run();
    });
    boost::asio::thread_pool background(1);

    auto interactor = std::make_shared<ThreadProbe>(background.get_executor(), mainLoop.get_executor());
    auto delegate = std::make_shared<std::promise<std::pair<std::thread::id, std::thread::id>>>();
    auto threads = delegate->get_future();
    // Posted so that execute is called on the main thread. The reference captures hold because
    // threads.get() below waits for the run to report.
    boost::asio::post(mainLoop, [&] { interactor->execute(std::make_shared<ProbeRequest>("a"), delegate); });

    const auto [backgroundThread, delegateThread] = threads.get();
    const auto mainId = mainThreadId.get_future().get();
    EXPECT_EQ(delegateThread, mainId);
    EXPECT_NE(backgroundThread, mainId);

    // The guard has to go before the join, or run() would not return and the join would wait
    // forever.
    work.reset();
    mainThread.join();
    background.join();
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks when callWithOfflineRetry repeats a failed call, how long it waits in between and what it
 * finally reports. Scripted attempts first report a network path to a fake monitor and then return
 * a result, which is classified against that connectivity. The sleep function is passed in, so the
 * tests record the waits without spending the time. The last test replaces it with an endless wait
 * to show that cancelling ends the call.
 */
#include "TazuCore/network/OfflineRetry.h"

#include <gtest/gtest.h>

#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/system/system_error.hpp>

#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakePathMonitor.h"
#include "tests/support/RunCoroutine.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::FakePathMonitor;

// One attempt: the path verdict delivered just before it ends (if any), then its result.
struct Attempt {
    // Empty leaves the monitor as it was, which before any report means that no verdict exists
    // yet.
    std::optional<PathStatus> report;
    HttpResult result;
};

HttpFailure failureOf(HttpFailureKind kind) { return HttpFailure{kind, "failed", {}}; }

class OfflineRetryTest : public ::testing::Test {
protected:
    // Notes each requested wait and completes at once, so seven waits of five seconds cost no real
    // time. It writes to the fixture, so it must not be used after the fixture is gone.
    SleepFunction recordingSleep() {
        return [this](std::chrono::milliseconds d) -> boost::asio::awaitable<void> {
            waits.push_back(d);
            co_return;
        };
    }

    boost::asio::io_context io;
    // Must stay declared before connectivity, whose initializer hands this probe to the monitor;
    // members are initialized in declaration order.
    FakePathMonitor::Probe probe;
    ConnectivityStatus connectivity{std::make_unique<FakePathMonitor>(probe)};
    std::size_t attempts = 0;
    std::vector<std::chrono::milliseconds> waits;
};

TEST_F(OfflineRetryTest, RetriesOnlyWhileTheNetworkIsNotAvailable) {
    const auto off = PathStatus::Unsatisfied;
    const auto on = PathStatus::Satisfied;
    const HttpResult broken = failureOf(HttpFailureKind::ConnectFailed);
    const HttpResult answer = test::jsonResponse("{}");
    struct Row {
        std::string name;
        std::vector<Attempt> steps;
        FailureRules rules;
        RetryPolicy policy;
        std::size_t expectedAttempts;
        std::optional<NetworkFailureClass> expectedClass;  // none: success
    };
    // A retry needs the class NetworkIsNotAvailable and a policy with retries left. The production
    // policy gives 1 + 7 = 8 attempts, and RetryPolicy{1000ms, 2} gives 3. The rules matter too: a
    // timeout while offline is NetworkTimeout for REST and ends after 1 attempt, but counts as
    // offline for a form post and uses all 8.
    std::vector<Row> rows{
        {"offline throughout", {{off, broken}}, FailureRules::Rest, RetryPolicy::whileOffline(), 8,
         NetworkFailureClass::NetworkIsNotAvailable},
        {"third attempt succeeds", {{off, broken}, {off, broken}, {on, answer}}, FailureRules::Rest,
         RetryPolicy::whileOffline(), 3, std::nullopt},
        {"back online, fails otherwise", {{off, broken}, {off, broken}, {off, broken}, {on, broken}},
         FailureRules::Rest, RetryPolicy::whileOffline(), 4, NetworkFailureClass::Network},
        {"no verdict yet", {{std::nullopt, broken}}, FailureRules::Rest, RetryPolicy::whileOffline(), 1,
         NetworkFailureClass::Network},
        {"online failure", {{on, broken}}, FailureRules::Rest, RetryPolicy::whileOffline(), 1,
         NetworkFailureClass::Network},
        {"no retry policy (init)", {{off, broken}}, FailureRules::Rest, RetryPolicy::none(), 1,
         NetworkFailureClass::NetworkIsNotAvailable},
        {"missing session id", {{off, failureOf(HttpFailureKind::SessionNotInitialized)}}, FailureRules::Rest,
         RetryPolicy::whileOffline(), 1, NetworkFailureClass::SessionNotInitialized},
        {"REST time-out", {{off, failureOf(HttpFailureKind::RequestTimeout)}}, FailureRules::Rest,
         RetryPolicy::whileOffline(), 1, NetworkFailureClass::NetworkTimeout},
        {"form time-out", {{off, failureOf(HttpFailureKind::RequestTimeout)}}, FailureRules::FormPost,
         RetryPolicy::whileOffline(), 8, NetworkFailureClass::NetworkIsNotAvailable},
        {"unsendable body", {{off, failureOf(HttpFailureKind::RequestBodyNotJson)}}, FailureRules::Rest,
         RetryPolicy::whileOffline(), 1, NetworkFailureClass::ServerContentParsing},
        {"two retries allowed", {{off, broken}}, FailureRules::FormPost, RetryPolicy{1000ms, 2}, 3,
         NetworkFailureClass::NetworkIsNotAvailable},
    };
    for (const auto& row : rows) {
        attempts = 0;
        waits.clear();
        // A new probe per row keeps the verdict of the previous row out; "no verdict yet" would
        // otherwise start with an old one.
        FakePathMonitor::Probe fresh;  // a monitor that has not reported yet
        ConnectivityStatus status(std::make_unique<FakePathMonitor>(fresh));
        // The coroutine reads its captures through this closure, so the closure has to live until
        // runCoroutine returns.
        auto attempt = [&, steps = row.steps]() -> boost::asio::awaitable<HttpResult> {
            // The last step repeats once the script runs out: with one step all 8 attempts use
            // index 0, and with four steps the fourth attempt uses index 3.
            const auto& step = steps.at(std::min(attempts, steps.size() - 1));
            ++attempts;
            // Reported before the attempt ends, so that its failure is judged by the new
            // connectivity and not by the earlier one.
            if (step.report) test::report(fresh, *step.report);
            co_return step.result;
        };
        auto result = test::runCoroutine(io, callWithOfflineRetry(attempt, status, row.rules, row.policy, recordingSleep()));
        EXPECT_EQ(attempts, row.expectedAttempts) << row.name;
        // Waits lie between attempts, so there is one fewer: 8 attempts give seven entries of 5000
        // ms, and a single attempt gives an empty list.
        EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(row.expectedAttempts - 1, row.policy.delay)) << row.name;
        // Compares optionals, so a successful row requires that no class is set.
        EXPECT_EQ(result.failureClass, row.expectedClass) << row.name;
        EXPECT_EQ(result.result.isSuccess(), !row.expectedClass) << row.name;
    }
}

TEST_F(OfflineRetryTest, TheProductionPolicyWaitsFiveSecondsUpToSevenTimes) {
    EXPECT_EQ(RetryPolicy::whileOffline().delay, 5000ms);
    EXPECT_EQ(RetryPolicy::whileOffline().maxRetries, 7);
    EXPECT_EQ(RetryPolicy::none().maxRetries, 0);
}

TEST_F(OfflineRetryTest, CancellingDuringTheWaitEndsTheCallWithoutAnotherAttempt) {
    // The first failure must count as offline, or the call would end at once and never reach the
    // wait.
    test::report(probe, PathStatus::Unsatisfied);
    boost::asio::cancellation_signal cancel;
    auto attempt = [this]() -> boost::asio::awaitable<HttpResult> {
        ++attempts;
        co_return test::connectFailure();
    };
    // A wait that only a cancellation ends; it asks for the cancellation as soon as it starts.
    SleepFunction endless = [&](std::chrono::milliseconds) -> boost::asio::awaitable<void> {
        // Posting moves the emit to a later handler, after this coroutine has had the chance to
        // suspend on the timer. Emitting right here would come before there is a wait to cancel.
        boost::asio::post(io, [&] { cancel.emit(boost::asio::cancellation_type::terminal); });
        // An expiry at the largest time point leaves cancellation as the way out of the wait.
        boost::asio::steady_timer never(co_await boost::asio::this_coro::executor,
                                        boost::asio::steady_timer::time_point::max());
        co_await never.async_wait(boost::asio::use_awaitable);
    };
    try {
        test::runCoroutine(
            io, callWithOfflineRetry(attempt, connectivity, FailureRules::Rest, RetryPolicy::whileOffline(), endless),
            cancel.slot());
        // Reached only when the call returns normally. FAIL returns from the test and does not
        // throw, so the handler below cannot swallow it.
        FAIL() << "a cancelled call must not return a value";
    } catch (const boost::system::system_error& e) {
        EXPECT_EQ(e.code(), boost::asio::error::operation_aborted);
    }
    // The one attempt made before the wait must remain the only one.
    EXPECT_EQ(attempts, 1u);
}

}  // namespace
}  // namespace tazu::core

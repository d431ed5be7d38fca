// A host that ends its program right after the flow's last callback: it lets the session go and
// then its main loop, with the worker pool still running. Nothing of the session may touch the
// loop after that; under the sanitizers a late touch shows as a use after free.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/SessionFlowHost.h"

namespace tazu::core {
namespace {

// Real time a thousand times faster: each scripted millisecond is a microsecond, so the flow
// keeps its real threads and its order of events and still ends in a few milliseconds.
class FastClock final : public Clock {
public:
    std::int64_t now() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    boost::asio::awaitable<void> sleep(std::int64_t millis) override {
        boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor,
                                        std::chrono::microseconds(std::max<std::int64_t>(millis, 0)));
        co_await timer.async_wait(boost::asio::use_awaitable);
    }
};

enum class Teardown { SessionThenLoop, CancelThenSessionThenLoop };

// One mock sale to its last callback on a fresh main loop, then the teardown at once.
void saleThenTeardown(Teardown order, bool decline) {
    auto loop = std::make_unique<boost::asio::io_context>();
    auto keepRunning = boost::asio::make_work_guard(*loop);
    auto config = decline ? TAZUCoreSessionConfig::mockFullDeclineFlow(Duration::millis(0))
                          : TAZUCoreSessionConfig::mockFullSuccessFlow(Duration::millis(0));
    config->runtime = std::make_shared<const Runtime>(
        Runtime{loop->get_executor(), backgroundExecutor(), std::make_shared<FastClock>()});
    auto session = std::make_shared<TAZUCoreSession>(config);
    auto host = std::make_shared<testing::SessionFlowHost>(session);
    auto info = PaymentInfo::create(627, "teardown_payment", 1000, "USD");
    info->customerId = "customer";
    info->signature = "signature";
    host->start(info);
    // Bounded so that a flow that stalls fails instead of hanging; the flow itself takes milliseconds.
    while (!host->finished) ASSERT_GT(loop->run_one_for(std::chrono::seconds(10)), 0u) << "the flow stalled";
    ASSERT_EQ(host->events.back(), decline ? "decline" : "success");

    if (order == Teardown::CancelThenSessionThenLoop) session->cancel();
    session.reset();
    keepRunning.reset();
    loop.reset();
}

TEST(SessionTeardownTest, DestroyingTheSessionRightAfterTheLastCallbackLeavesTheMainLoopAlone) {
    for (auto order : {Teardown::SessionThenLoop, Teardown::CancelThenSessionThenLoop}) {
        for (int run = 0; run < 200; ++run) {
            SCOPED_TRACE(::testing::Message() << "order " << static_cast<int>(order) << ", run " << run);
            saleThenTeardown(order, run % 2 == 1);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace tazu::core

// A host that ends its program right after the flow's last callback: it lets the session go and
// then its main loop, with the worker pool still running. Nothing of the session may touch the
// loop after that; under the sanitizers a late touch shows as a use after free.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "TazuCore/network/transport/HttpEngine.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/SessionFlowHost.h"
#include "tests/support/EventBound.h"
#include "tests/support/TestHttpsServer.h"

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
    while (!host->finished) {
        ASSERT_GT(loop->run_one_for(std::chrono::milliseconds(zelvo::test::kEventBoundMs)), 0u) << "the flow stalled";
    }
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

// A host that gives up while init is still waiting for the provider: the session goes, then the
// loop (at once, or after one more run), and only then does the exchange end. The session hands
// the call back as it goes and leaves nothing that waits for the transfer: the loop has no work
// of it left, and the transfer's end, when the engine gets it, reaches no loop (under the
// sanitizers a late touch of the destroyed loop shows as a use after free).
void initOnTheWireThenTeardown(bool loopRunsOnceMore) {
    auto server = std::make_unique<test::TestHttpsServer>();
    server->on("/v2/init", test::ScriptedReply::hold());
    // An engine of the test's own, so that the test can wait for it to have handled the end.
    auto engine = std::make_unique<HttpEngine>();
    auto loop = std::make_unique<boost::asio::io_context>();

    auto config = TAZUCoreSessionConfig::release("api.example.test", "ws.example.test");
    config->runtime = std::make_shared<const Runtime>(
        Runtime{loop->get_executor(), backgroundExecutor(), std::make_shared<FastClock>()});
    config->transport = std::make_shared<const CurlTransport>(server->transportOptions(), *engine);
    auto session = std::make_shared<TAZUCoreSession>(config);
    auto host = std::make_shared<testing::SessionFlowHost>(session);
    auto info = PaymentInfo::create(627, "teardown_payment", 1000, "USD");
    info->signature = "signature";
    host->start(info);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(zelvo::test::kEventBoundMs);
    while (server->requestCount("/v2/init") == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "init never reached the provider";
        loop->run_one_for(std::chrono::milliseconds(10));
    }

    session.reset();
    config.reset();
    if (loopRunsOnceMore) {
        // Bounded: a loop still kept busy by the transfer would wait for it for good.
        loop->run_for(std::chrono::milliseconds(zelvo::test::kEventBoundMs));
        EXPECT_TRUE(loop->stopped()) << "the main loop still had work of the destroyed session";
    }
    loop.reset();
    EXPECT_EQ(host->events, std::vector<std::string>{});

    server.reset();  // the held exchange ends now
    engine.reset();  // and the engine has handled every end it had
}

TEST(SessionTeardownTest, AnInitStillOnTheWireWhenTheSessionGoesLeavesTheMainLoopAlone) {
    for (bool loopRunsOnceMore : {false, true}) {
        SCOPED_TRACE(loopRunsOnceMore ? "the loop runs once more" : "the loop goes at once");
        initOnTheWireThenTeardown(loopRunsOnceMore);
    }
}

}  // namespace
}  // namespace tazu::core

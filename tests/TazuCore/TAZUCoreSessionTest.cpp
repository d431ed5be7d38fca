/*
 * Runs mock payment sessions from start to finish on virtual time. The fixture puts its own
 * runtime into the session config, so background work, main-loop calls and pauses move on when a
 * test turns the clock. A test starts a use case with a SessionFlowHost as delegate, alternates
 * runUntilIdle with a jump to the next deadline, and then reads the session's getters or the
 * host's event list. Tests that start a flow also cancel the session, since host and use cases
 * keep each other alive until then.
 */
#include "TazuCore/TAZUCoreSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/BuildKonfig.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/di/CommonInjector.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/SessionFlowHost.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

struct TAZUCoreSessionTest : ::testing::Test {
    // gtest builds a new fixture for each test, so virtual time starts afresh. Sessions are locals
    // of the test bodies and are therefore destroyed before this member.
    testing::VirtualRuntime rt;

    std::shared_ptr<TAZUCoreSession> mockSession(bool decline) {
        auto config = decline ? TAZUCoreSessionConfig::mockFullDeclineFlow(Duration::millis(2000))
                              : TAZUCoreSessionConfig::mockFullSuccessFlow(Duration::millis(2000));
        // The runtime has to be in the config before the session is constructed, because the
        // constructor builds the whole object graph from it.
        config->runtime = std::make_shared<const Runtime>(rt.runtime);
        return std::make_shared<TAZUCoreSession>(config);
    }

    // Returns a new object on each call, which lets a test recognise its own payment by pointer.
    static std::shared_ptr<PaymentInfo> paymentInfo() {
        auto info = PaymentInfo::create(627, "test_payment", 1000, "USD");
        info->customerId = "customer";
        info->signature = "signature";
        return info;
    }

    // Plays virtual time forward until the host has its result (or nothing is left to wait for).
    void runToEnd(const testing::SessionFlowHost& host) {
        // The loop ends when the host has finished, when no sleeper is left, or after 10,000
        // steps. The cap keeps an endless polling loop from hanging the test; it reports nothing
        // itself, so the caller's checks must notice the unfinished flow. The host is asked again
        // after runUntilIdle so that time doesn't jump once the result is in.
        for (int step = 0; step < 10'000 && !host.finished; ++step) {
            rt.clock->runUntilIdle();
            if (host.finished || !rt.clock->advanceToNextDeadline()) break;
        }
    }
};

TEST_F(TAZUCoreSessionTest, UseCasesAreBuiltOnceAndShareOneStatusPoller) {
    auto session = mockSession(false);
    EXPECT_EQ(session->getPayInteractor(), session->getPayInteractor());
    EXPECT_EQ(session->getInitInteractor(), session->getInitInteractor());
    EXPECT_EQ(session->getStringResourceManager(), session->getStringResourceManager());
    EXPECT_EQ(session->getSerializer(), session->container().json());
    // Building the session built the whole graph: nothing new appears on later look-ups.
    const auto created = session->container().createdCount();
    // The returned objects are ignored on purpose: a look-up that built something lazily would
    // raise createdCount above the number saved before.
    session->container().paymentStatusInteractor();
    session->container().paymentRestoreInteractor();
    EXPECT_EQ(session->container().createdCount(), created);
    EXPECT_EQ(TAZUCoreSession::metadata().version, BuildKonfig::coreVersion);
}

TEST_F(TAZUCoreSessionTest, GettersReadTheLiveStoreAndCancelEmptiesIt) {
    auto session = mockSession(false);
    EXPECT_EQ(session->getPaymentInfo(), nullptr);
    EXPECT_TRUE(session->getPaymentMethods().empty());

    auto info = paymentInfo();
    // The test keeps no handle to this host, so its lifetime rests with the session's use cases
    // until cancel().
    session->getInitInteractor()->execute(
        std::make_shared<const InitRequest>(info, nullptr, InitRequest::AdditionalFields{}),
        std::static_pointer_cast<InitDelegate>(std::make_shared<testing::SessionFlowHost>(session)));
    // Ready work runs first so that new pauses are registered before time jumps to the nearest
    // one. Ten rounds bound the wait, and the checks below fail if the methods never arrived.
    for (int i = 0; i < 10 && session->getPaymentMethods().empty(); ++i) {
        rt.clock->runUntilIdle();
        rt.clock->advanceToNextDeadline();
    }
    // Compares pointers: the store must hand back the very object that was passed to init, not an
    // equal copy.
    EXPECT_EQ(session->getPaymentInfo(), info);
    EXPECT_FALSE(session->getPaymentMethods().empty());
    EXPECT_FALSE(session->getSavedAccounts().empty());

    session->cancel();
    // Draining the queue after cancel() gives late work its chance to run, so the checks below
    // would also catch a callback that refills the store.
    rt.clock->runUntilIdle();
    EXPECT_EQ(session->getPaymentInfo(), nullptr);
    EXPECT_TRUE(session->getPaymentMethods().empty());
    EXPECT_TRUE(session->getSavedAccounts().empty());
    EXPECT_EQ(session->getCurrentPayment(), nullptr);
    EXPECT_FALSE(session->container().sessionRepository()->getSid().has_value());

    // The session stays usable: a new init fills the store again.
    session->getInitInteractor()->execute(
        std::make_shared<const InitRequest>(paymentInfo(), nullptr, InitRequest::AdditionalFields{}),
        std::static_pointer_cast<InitDelegate>(std::make_shared<testing::SessionFlowHost>(session)));
    // The methods were empty after cancel(), so this loop really waits for the second init and
    // cannot stop on data from the first.
    for (int i = 0; i < 10 && session->getPaymentMethods().empty(); ++i) {
        rt.clock->runUntilIdle();
        rt.clock->advanceToNextDeadline();
    }
    EXPECT_FALSE(session->getPaymentMethods().empty());
    session->cancel();
    rt.clock->runUntilIdle();
}

TEST_F(TAZUCoreSessionTest, MockFlowsRunFromInitToTheirFinalStatus) {
    struct Row {
        bool decline;
        std::vector<std::string> events;
    };
    // Both flows share these six events and differ in the last two. with() appends to a copy, so
    // the success row becomes eight entries ending in "SUCCESS", "success" and the shared prefix
    // stays unchanged for the decline row.
    const std::vector<std::string> common{"init",       "customer fields",        "created",
                                          "PROCESSING", "AWAITING_CLARIFICATION", "clarification fields"};
    auto with = [&](std::vector<std::string> tail) {
        auto all = common;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    for (const auto& row : {Row{false, with({"SUCCESS", "success"})}, Row{true, with({"DECLINE", "decline"})}}) {
        SCOPED_TRACE(row.events.back());
        auto session = mockSession(row.decline);
        auto host = std::make_shared<testing::SessionFlowHost>(session);
        host->start(paymentInfo());
        runToEnd(*host);
        EXPECT_EQ(host->events, row.events);
        // An assertion rather than an expectation, because the next check dereferences the
        // payment.
        ASSERT_NE(session->getCurrentPayment(), nullptr);
        EXPECT_EQ(session->getCurrentPayment()->status,
                  row.decline ? PaymentStatus::Decline : PaymentStatus::Success);
        // The host and the use cases hold each other until the session lets its delegates go.
        session->cancel();
        rt.clock->runUntilIdle();
    }
}

TEST_F(TAZUCoreSessionTest, CancelDuringTheFlowStopsEveryCallback) {
    auto session = mockSession(false);
    auto host = std::make_shared<testing::SessionFlowHost>(session);
    host->start(paymentInfo());
    // Into the pay run: init has answered and the sale is under way.
    for (int i = 0; i < 10 && host->events.size() < 2; ++i) {
        rt.clock->runUntilIdle();
        rt.clock->advanceToNextDeadline();
    }
    // The loop above may also stop at its round limit; without two events the cancel would hit an
    // earlier phase than the one meant here.
    ASSERT_GE(host->events.size(), 2u);
    session->cancel();
    // Copied before the clock turns again, so an event delivered by work still queued at cancel()
    // shows up as a difference.
    const auto seen = host->events;
    runToEnd(*host);
    EXPECT_EQ(host->events, seen);
    EXPECT_EQ(session->getCurrentPayment(), nullptr);
    // Polling that survived the cancel would keep registering pauses, run into the step cap of
    // runToEnd and leave a sleeper behind.
    EXPECT_EQ(rt.clock->sleeperCount(), 0u) << "something still waits after cancel()";
}

}  // namespace
}  // namespace tazu::core

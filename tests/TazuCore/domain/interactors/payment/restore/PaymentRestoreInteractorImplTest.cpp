/*
 * Checks how a stored payment is picked up again. Restoring cancels any status polling, reads the
 * payment from the session and starts the status use case with a request built from it, or reports
 * an error to the delegate when the session holds none. The fake status use case and the delegate
 * write to one log, so the tests see the order across both.
 */
#include "TazuCore/domain/interactors/payment/restore/PaymentRestoreInteractorImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/interactors/pay/PayTestDoubles.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;

struct PaymentRestoreInteractorImplTest : ::testing::Test {
    testing::VirtualRuntime rt;
    std::shared_ptr<testing::CallLog> log = std::make_shared<testing::CallLog>();
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    std::shared_ptr<testing::FakeStatusInteractor> status =
        std::make_shared<testing::FakeStatusInteractor>(rt.runtime, log);
    // Built from the status fake and the session, so those members have to be declared above it.
    std::shared_ptr<PaymentRestoreInteractorImpl> restore =
        std::make_shared<PaymentRestoreInteractorImpl>(rt.runtime.background, rt.runtime.main, status, session);
    std::shared_ptr<testing::RecordingPayDelegate> delegate = std::make_shared<testing::RecordingPayDelegate>(log);
};

TEST_F(PaymentRestoreInteractorImplTest, PollingOfTheStoredPaymentStartsAtOnceInTheModeOfItsMethod) {
    const auto acs = [](std::optional<std::string> termUrl) {
        return std::make_shared<const Acs>("pareq", "https://acs.test", "md", std::move(termUrl));
    };
    struct Row {
        std::string what;
        bool storesPayment;
        std::optional<std::string> method;
        std::shared_ptr<const Acs> acs;
        Events events;
    };
    // The method decides the page mode: card gives aps=false, while alipay and a missing method
    // give aps=true. The term address is copied when there is one, and both missing ACS data and a
    // missing term address give acs=none. In the last row the cancel still comes first, then the
    // error, and no polling is started.
    const std::vector<Row> rows{
        {"card with 3-D Secure 1 data: the term address is the return address",
         true,
         "card",
         acs("https://acs.test/term"),
         {"status cancel", "status run AFTER acs=https://acs.test/term method=card aps=false delegate=set"}},
        {"no ACS data: a return-address holder without address",
         true,
         "card",
         nullptr,
         {"status cancel", "status run AFTER acs=none method=card aps=false delegate=set"}},
        {"ACS data without term address", true, "card", acs(std::nullopt),
         {"status cancel", "status run AFTER acs=none method=card aps=false delegate=set"}},
        {"a method paid on its own page", true, "alipay", nullptr,
         {"status cancel", "status run AFTER acs=none method=alipay aps=true delegate=set"}},
        {"a payment without method counts as a payment page", true, std::nullopt, nullptr,
         {"status cancel", "status run AFTER acs=none method=none aps=true delegate=set"}},
        {"nothing stored",
         false,
         std::nullopt,
         nullptr,
         {"status cancel", "delegate error PAYMENT_NOT_FOUND Payment not received from init request"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The last row depends on this: without it the payment of the row before would be
        // restored.
        session->clear();
        if (row.storesPayment) {
            PaymentFields fields;
            fields.method = row.method;
            fields.acs = row.acs;
            session->setPayment(std::make_shared<Payment>(fields));
        }
        // Drops the events of the row before, since the comparison covers the whole log.
        log->events.clear();
        restore->execute(std::make_shared<const RestorePaymentRequest>(), delegate);
        // Runs the work that execute has queued; the log is complete only after this.
        rt.clock->runUntilIdle();
        EXPECT_EQ(log->events, row.events);
    }
}

// Needs no stored payment and no earlier execute: cancelling is passed straight on to the status
// use case.
TEST_F(PaymentRestoreInteractorImplTest, CancelAlsoStopsItsPolling) {
    restore->cancel();
    EXPECT_EQ(log->events, Events{"status cancel"});
}

}  // namespace
}  // namespace tazu::core

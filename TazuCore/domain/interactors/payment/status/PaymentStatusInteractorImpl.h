#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/TaskScope.h"
#include "TazuCore/data/repository/acs/AcsRepository.h"
#include "TazuCore/data/repository/clarification/ClarificationRepository.h"
#include "TazuCore/data/repository/process/ProcessRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/data/repository/status/StatusRepository.h"
#include "TazuCore/data/repository/threeds2/Threeds2Repository.h"
#include "TazuCore/domain/entities/payment/Payment.h"
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core {

// Polls "/status" for the session's payment and drives the 3-D Secure and clarification steps.
//
// Jobs. execute() runs `run`, which starts the polling job; checkStatus() restarts it (one
// polling job at a time, in a scope of its own on the worker dispatcher). A cycle pauses
// `pollInterval` before (BEFORE) or after (AFTER) its status request; the job ends on a final
// flow, a clarification, a challenge or version-1 page, a failure, or after kPollingTimeLimit.
// A frictionless 3-D Secure 2 page runs without the customer, so it never holds polling up: it
// is fetched by a job of its own in the use-case scope (one at a time) while polling goes on.
// The bank gives such a page kNotifyDelay, so beside the fetch the notification job starts,
// which asks "/process/notification" kNotifyDelay later whatever the fetch is doing. A page
// fetched in that time is handed on and restarts the notification job from the hand-off; a page
// that cannot be fetched is only logged (at debug level). A fetch still unfinished when the
// notification leaves is withdrawn, so a step notifies once and its page never comes late.
// Whatever polling meets next withdraws the unfinished fetch, so its page never comes after it:
// a final flow, a clarification, a challenge or version-1 page, a new frictionless page, a
// failure, cancel() or a new run. A final flow, a challenge page, a new frictionless page (which
// starts its own), cancel() and a new run withdraw the pending notification too.
// Every delegate call, store write and page change is made on the main dispatcher and skipped
// once its job has been cancelled. Time comes from the injected clock.
//
// Lifetimes, which the pay and restore use cases rely on:
// - Starting a new status run (execute) forgets the previous payment read (its status is
//   reported again) and resets the current 3-D Secure page, so a return address of an earlier
//   run never matches: a redirect before the new run prepares a page fails with
//   "ThreeDSecurePage does not set". checkStatus() alone keeps both, so resumed polling neither
//   reports the same status nor prepares the same page twice.
// - cancel() stops the run, the polling job, the frictionless page's fetch and the notification
//   job, and resets the current page: no delegate call, store write or status request follows.
//   checkStatus() without a held request (after cancel(), before the first execute) starts
//   nothing.
// - Polling never ends unreported: the time limit reports NETWORK_TIMEOUT; ACS data with an
//   empty field, a clarification status without fields and a challenge page without any return
//   address (neither the request's nor the payment's own) report ILLEGAL_STATE; a challenge or
//   version-1 page that cannot be fetched reports its failure as the page's
//   (onThreeDSecurePageError). On an alternative method's page the 3-D Secure, clarification
//   and try-again outcomes stay with that page and are not reported.
//
// Hold it in std::shared_ptr (the container does): its jobs keep it alive until they end.
class PaymentStatusInteractorImpl final : public PaymentStatusInteractor {
public:
    static constexpr std::int64_t kDefaultPollInterval = 2'000;
    static constexpr std::int64_t kPollingTimeLimit = 600'000;
    static constexpr std::int64_t kNotifyDelay = 10'000;

    PaymentStatusInteractorImpl(Executor bgDispatcher, Executor mainDispatcher, std::shared_ptr<Clock> clock,
                                std::int64_t pollInterval, std::shared_ptr<StatusRepository> statusRepository,
                                std::shared_ptr<AcsRepository> acsRepository,
                                std::shared_ptr<Threeds2Repository> threeds2Repository,
                                std::shared_ptr<ClarificationRepository> clarificationRepository,
                                std::shared_ptr<SessionRepository> sessionRepository,
                                std::shared_ptr<ProcessRepository> processRepository);

    boost::asio::awaitable<void> checkStatus() override;
    // Fails with "ThreeDSecurePage does not set" (ILLEGAL_STATE) when no page is current.
    boost::asio::awaitable<void> threeDSecureRedirectHandle(std::string url) override;
    // A failed send is reported as CLARIFICATION_FIELDS_ERROR and polling stays stopped.
    boost::asio::awaitable<void> sendClarificationFields(ClarificationFieldValues values) override;
    void cancel() override;

    // The held request's pause placement; AFTER without a request.
    PaymentStatusDelayType delayType() const;
    // The held request's page mode; false without a request.
    bool isApsPage() const;

protected:
    // Stops polling and reports the failure to the delegate.
    void onError(const ThrowablePtr& exception) override;
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) override;

private:
    enum class Next { Continue, End };
    using DelegateCall = std::function<void(PaymentStatusDelegate&)>;
    using PaymentPtr = std::shared_ptr<Payment>;
    using PagePtr = std::shared_ptr<const ThreeDSecurePage>;

    std::shared_ptr<PaymentStatusInteractorImpl> sharedSelf();
    void startPolling();
    // Stops the polling job and the frictionless step.
    void stopPolling();
    // As onError, for a bank page that could not be fetched: reported as the page's failure.
    void onPageError(const ThrowablePtr& exception);
    // Replaces the job held in `slot` by `body` launched in the use-case scope on the worker
    // dispatcher; without a scope (cancelled) nothing is launched and the slot is emptied.
    void launchInUseCase(std::atomic<std::shared_ptr<const Job>>& slot, TaskScope::Body body);
    void handleNotify();
    // Withdraws an unfinished frictionless page fetch: its page is never handed on.
    void stopFrictionlessPage();
    // Withdraws the fetch and the pending notification.
    void stopFrictionlessStep();

    boost::asio::awaitable<void> poll();
    boost::asio::awaitable<void> pollingLoop(std::shared_ptr<bool> ended);
    boost::asio::awaitable<Next> actOn(PaymentFlow flow, PaymentPtr payment, PaymentPtr previous);
    boost::asio::awaitable<Next> threeDSecureChecks(PaymentPtr payment, PaymentPtr previous);
    boost::asio::awaitable<void> handleThreeds2(std::string url, std::optional<std::string> returnUrl,
                                                Threeds2Repository::Params params, ThreeDSecurePageType type,
                                                PaymentPtr payment);
    boost::asio::awaitable<void> loadFrictionlessPage(std::string url, Threeds2Repository::Params params,
                                                      PaymentPtr payment);
    boost::asio::awaitable<void> handleChallenge(PaymentPtr payment);
    boost::asio::awaitable<void> handleAcs(std::shared_ptr<const Acs> acs, PaymentPtr payment);
    boost::asio::awaitable<void> handleClarificationFields(PaymentPtr payment);
    boost::asio::awaitable<void> notifyLater();

    // One delegate call on main, skipped without a delegate; the job waits for it.
    boost::asio::awaitable<void> report(DelegateCall call);
    // onError on main: stops polling and reports.
    boost::asio::awaitable<void> reportFailure(ThrowablePtr exception);

    std::shared_ptr<Clock> clock_;
    const std::int64_t pollInterval_;
    std::shared_ptr<StatusRepository> statusRepository_;
    std::shared_ptr<AcsRepository> acsRepository_;
    std::shared_ptr<Threeds2Repository> threeds2Repository_;
    std::shared_ptr<ClarificationRepository> clarificationRepository_;
    std::shared_ptr<SessionRepository> sessionRepository_;
    std::shared_ptr<ProcessRepository> processRepository_;

    std::atomic<std::shared_ptr<const Job>> notifyJob_;
    std::atomic<std::shared_ptr<const Job>> frictionlessPageJob_;
    std::atomic<std::shared_ptr<const Job>> checkStatusJob_;
    std::atomic<PaymentPtr> lastPayment_;
    // The page last prepared, without its content; the return-address check reads it.
    std::atomic<PagePtr> currentThreeDSecurePage_;
};

}  // namespace tazu::core

/*
 * Polls a payment's status in a background job and turns the answers into delegate calls on the
 * main dispatcher. run() and checkStatus() start poll(), which puts a time limit on pollingLoop();
 * actOn() then decides for each answer whether the loop goes on. The loop ends on an outcome or
 * when the customer has to act, and a completed redirect or sent clarification values start a new
 * one. lastPayment_ survives between those loops, so answers are compared across them. The
 * frictionless page fetch and its notification run as separate jobs in atomic slots.
 */
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractorImpl.h"

#include <string>
#include <string_view>
#include <utility>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/utils/Log.h"

namespace tazu::core {
namespace {

constexpr std::string_view kStatusTag = "PaymentStatusInteractor";
// The status request type that tells the provider the payment runs on a method's own page.
constexpr std::int32_t kApsPageMethodType = 1;

// A null job is accepted, so callers can pass whatever a slot's load() or exchange() returned.
void stopJob(const std::shared_ptr<const Job>& job) {
    if (job) job->cancel();
}

// The first ACS value, in the order the form needs them checked, that is absent or empty.
std::optional<std::string_view> firstEmptyAcsField(const Acs& acs) {
    // With paReq "abc", md empty and termUrl absent, the loop stops at md, so only the first gap
    // is named. The names are string literals, so the returned view stays valid.
    const std::pair<std::string_view, const std::optional<std::string>*> fields[] = {
        {"paReq", &acs.paReq}, {"md", &acs.md}, {"termUrl", &acs.termUrl}, {"acsUrl", &acs.acsUrl}};
    for (const auto& [name, value] : fields) {
        if (!*value || (*value)->empty()) return name;
    }
    return std::nullopt;
}

ThrowablePtr illegalState(std::string message) { return std::make_shared<IllegalStateException>(std::move(message)); }

// The time limit surfaces as a NetworkTimeoutException for "/status"; the limit itself appears in
// the cause's text, so 5000 gives "within 5000 ms".
ThrowablePtr pollingTimedOut(std::int64_t limit) {
    auto cause = std::make_shared<Exception>("Payment status polling found no outcome within " + std::to_string(limit) +
                                             " ms");
    return std::make_shared<NetworkTimeoutException>("/status", std::move(cause));
}

}  // namespace

PaymentStatusInteractorImpl::PaymentStatusInteractorImpl(
    Executor bgDispatcher, Executor mainDispatcher, std::shared_ptr<Clock> clock, std::int64_t pollInterval,
    std::shared_ptr<StatusRepository> statusRepository, std::shared_ptr<AcsRepository> acsRepository,
    std::shared_ptr<Threeds2Repository> threeds2Repository,
    std::shared_ptr<ClarificationRepository> clarificationRepository,
    std::shared_ptr<SessionRepository> sessionRepository, std::shared_ptr<ProcessRepository> processRepository)
    : PaymentStatusInteractor(std::move(bgDispatcher), std::move(mainDispatcher)),
      clock_(std::move(clock)),
      pollInterval_(pollInterval),
      statusRepository_(std::move(statusRepository)),
      acsRepository_(std::move(acsRepository)),
      threeds2Repository_(std::move(threeds2Repository)),
      clarificationRepository_(std::move(clarificationRepository)),
      sessionRepository_(std::move(sessionRepository)),
      processRepository_(std::move(processRepository)) {}

// The request is read anew on each call and can be gone once the use case is cancelled, so a loop
// caught in mid-cycle still gets a defined answer.
PaymentStatusDelayType PaymentStatusInteractorImpl::delayType() const {
    const auto held = request();
    return held ? held->delayType : PaymentStatusDelayType::After;
}

bool PaymentStatusInteractorImpl::isApsPage() const {
    const auto held = request();
    return held && held->isApsPage;
}

// The object must be owned by a shared_ptr; otherwise lock() yields null and the jobs hold nothing
// that keeps it alive.
std::shared_ptr<PaymentStatusInteractorImpl> PaymentStatusInteractorImpl::sharedSelf() {
    return std::static_pointer_cast<PaymentStatusInteractorImpl>(weak_from_this().lock());
}

// Forgets the previous payment and page, so the first answer of this run counts as new: its status
// is reported and its page data is acted on.
boost::asio::awaitable<void> PaymentStatusInteractorImpl::run(RequestPtr, CallbackPtr) {
    lastPayment_.store(nullptr);
    currentThreeDSecurePage_.store(nullptr);
    startPolling();
    co_return;
}

// The base class goes first, so that a startPolling() that comes later finds no request and starts
// nothing. The jobs are then taken out of their slots and cancelled.
void PaymentStatusInteractorImpl::cancel() {
    PaymentStatusInteractor::cancel();
    stopJob(checkStatusJob_.exchange(nullptr));
    stopFrictionlessStep();
    currentThreeDSecurePage_.store(nullptr);
}

void PaymentStatusInteractorImpl::onError(const ThrowablePtr& exception) {
    stopPolling();
    reportError(exception);
}

// Does what onError() does but through the delegate's separate page call. It is used for challenge
// and version-1 pages; a failed frictionless fetch does not come here.
void PaymentStatusInteractorImpl::onPageError(const ThrowablePtr& exception) {
    stopPolling();
    if (auto delegate = callback()) {
        delegate->onThreeDSecurePageError(ErrorCodeCompanion::from(exception), exception->errorText());
    }
}

// Cancels the polling loop and the page fetch but leaves notifyJob_ alone. notifyLater() can
// therefore report its own failure through onError() without cancelling itself.
void PaymentStatusInteractorImpl::stopPolling() {
    stopJob(checkStatusJob_.load());
    stopFrictionlessPage();
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::checkStatus() {
    startPolling();
    co_return;
}

// Replaces a loop that is already running: the new job goes into the slot and the one it displaces
// is cancelled, so repeated calls do not add up to several loops.
void PaymentStatusInteractorImpl::startPolling() {
    // Without a request there is nobody to report to: the use case was cancelled or never run.
    if (!request()) return;
    auto self = sharedSelf();
    const Job job = TaskScope::create(bgDispatcher())->launch([this, self] { return poll(); });
    stopJob(checkStatusJob_.exchange(std::make_shared<const Job>(job)));
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::poll() {
    // Shared with the loop, which sets it once an answer is final and before its closing pause.
    // Without it, a limit that strikes during that pause would be reported as a failure after the
    // outcome.
    auto ended = std::make_shared<bool>(false);
    std::function<boost::asio::awaitable<void>()> loop = [this, ended] { return pollingLoop(ended); };
    const bool inTime = co_await withTimeLimit(*clock_, kPollingTimeLimit, std::move(loop));
    // A loop that had already ended only sat out its last pause when the time ran out.
    if (inTime || *ended) co_return;
    Log::debug(kStatusTag, "Status polling reached its time limit");
    ThrowablePtr timedOut = pollingTimedOut(kPollingTimeLimit);
    co_await reportFailure(std::move(timedOut));
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::pollingLoop(std::shared_ptr<bool> ended) {
    for (;;) {
        if (delayType() == PaymentStatusDelayType::Before) co_await clock_->sleep(pollInterval_);
        co_await ensureActive();

        const auto held = request();
        std::optional<std::string> methodCode = held ? held->paymentMethodCode : std::nullopt;
        std::optional<std::int32_t> methodType;
        if (isApsPage()) methodType = kApsPageMethodType;
        Response<StatusResponse> answer = co_await statusRepository_->status(std::move(methodCode), methodType);
        // One failed status request ends polling; the loop does not try again by itself.
        if (const auto* error = answer.errorOrNull()) {
            co_await reportFailure(error->exception());
            co_return;
        }
        PaymentPtr payment = answer.data().payment;
        if (!payment) {
            ThrowablePtr notFound = std::make_shared<PaymentNotFoundException>("Payment object not found in status response");
            co_await reportFailure(std::move(notFound));
            co_return;
        }

        // An answer without a flow counts as still processing, so polling goes on. An answer
        // without a status is not reported as a change.
        const PaymentFlow flow = payment->paymentFlow.value_or(PaymentFlow::Processing);
        const PaymentPtr previous = lastPayment_.load();
        const bool statusChanged = payment->status && (!previous || previous->status != payment->status);
        co_await onMain(mainDispatcher(), [&] {
            // The session is updated before the delegate is called, so a delegate that reads the
            // session finds the payment it is being told about.
            sessionRepository_->setPayment(payment);
            if (!statusChanged) return;
            if (auto delegate = callback()) delegate->onStatusChanged(*payment->status, payment);
        });

        const Next next = co_await actOn(flow, payment, previous);
        // Stored only once actOn() has returned. If the loop is cut off before this, the older
        // answer stays in place and a later checkStatus() sees the same page data as new again.
        co_await onMain(mainDispatcher(), [&] { lastPayment_.store(payment); });
        *ended = next == Next::End;
        if (delayType() == PaymentStatusDelayType::After) co_await clock_->sleep(pollInterval_);
        if (next == Next::End) co_return;
    }
}

// End means that polling has nothing to wait for: there is an outcome, or the customer has to act.
// Continue means that the provider is still working. Final flows stop the frictionless step before
// reporting, so no notification follows the outcome.
boost::asio::awaitable<PaymentStatusInteractorImpl::Next> PaymentStatusInteractorImpl::actOn(PaymentFlow flow,
                                                                                            PaymentPtr payment,
                                                                                            PaymentPtr previous) {
    switch (flow) {
        case PaymentFlow::Success: {
            stopFrictionlessStep();
            DelegateCall success = [payment](PaymentStatusDelegate& d) { d.onCompleteWithSuccess(payment); };
            co_await report(std::move(success));
            co_return Next::End;
        }
        case PaymentFlow::Fail:
        case PaymentFlow::Decline: {
            stopFrictionlessStep();
            DelegateCall decline = [payment](PaymentStatusDelegate& d) {
                d.onCompleteWithDecline(false, payment->paymentMassage, payment);
            };
            co_await report(std::move(decline));
            co_return Next::End;
        }
        case PaymentFlow::TryAgain: {
            stopFrictionlessStep();
            // With isApsPage set, the loop ends here without a call to the delegate.
            if (isApsPage()) co_return Next::End;
            DelegateCall tryAgain = [payment](PaymentStatusDelegate& d) {
                d.onCompleteWithDecline(true, payment->paymentMassage, payment);
            };
            co_await report(std::move(tryAgain));
            co_return Next::End;
        }
        case PaymentFlow::Processing: co_return Next::Continue;
        case PaymentFlow::Clarification: {
            stopFrictionlessPage();
            co_await handleClarificationFields(payment);
            co_return Next::End;
        }
        case PaymentFlow::D3S: {
            const Next next = co_await threeDSecureChecks(payment, previous);
            co_return next;
        }
    }
    co_return Next::Continue;
}

// A page is prepared only for the first answer that carries its data.
boost::asio::awaitable<PaymentStatusInteractorImpl::Next> PaymentStatusInteractorImpl::threeDSecureChecks(
    PaymentPtr payment, PaymentPtr previous) {
    // Example: answer 1 has an iframe and no predecessor, so the frictionless page starts and
    // polling continues. Answer 2 repeats the iframe and is passed over. Answer 3 adds a redirect
    // that answer 2 lacked, so the challenge is prepared and the loop ends. The checks are
    // separate, so one answer can trigger more than one.
    const Threeds2* threeds2 = payment->threeds2.get();
    const Threeds2* lastThreeds2 = previous ? previous->threeds2.get() : nullptr;
    Next next = Next::Continue;

    if (threeds2 && threeds2->iframe && !(lastThreeds2 && lastThreeds2->iframe)) {
        const auto& iframe = *threeds2->iframe;
        Threeds2Repository::Params params = iframe.params.value_or(Threeds2Repository::Params());
        std::optional<std::string> noReturnUrl;
        co_await handleThreeds2(iframe.url, std::move(noReturnUrl), std::move(params),
                                ThreeDSecurePageType::ThreeDs2Frictionless, payment);
    }
    if (threeds2 && threeds2->redirect && !(lastThreeds2 && lastThreeds2->redirect)) {
        // Polling rests while the customer is on the challenge page; threeDSecureRedirectHandle()
        // starts it again when the return address is loaded.
        co_await handleChallenge(payment);
        next = Next::End;
    }
    const Acs* lastAcs = previous ? previous->acs.get() : nullptr;
    if (payment->acs && payment->acs->isNewAfter(lastAcs, payment->cascadingWithRedirect.value_or(false))) {
        co_await handleAcs(payment->acs, payment);
        next = Next::End;
    }
    co_return next;
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::handleChallenge(PaymentPtr payment) {
    if (isApsPage()) co_return;
    const auto& redirect = *payment->threeds2->redirect;
    // The sale answer's return address; an answer without one falls back to the payment's own.
    const auto held = request();
    std::optional<std::string> returnUrl =
        held && held->acsReturnUrl ? held->acsReturnUrl->returnUrl : std::optional<std::string>();
    // The holder can exist without an address in it, so the fallback tests the address itself. The
    // error below is for the case where both sources have none.
    if (!returnUrl) returnUrl = redirect.returnUrl;
    if (!returnUrl) {
        ThrowablePtr noReturnUrl = illegalState("3-D Secure 2 challenge without a return URL");
        co_await reportFailure(std::move(noReturnUrl));
        co_return;
    }
    Threeds2Repository::Params params = redirect.params.value_or(Threeds2Repository::Params());
    co_await handleThreeds2(redirect.url, std::move(returnUrl), std::move(params),
                            ThreeDSecurePageType::ThreeDs2Challenge, payment);
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::handleThreeds2(std::string url,
                                                                         std::optional<std::string> returnUrl,
                                                                         Threeds2Repository::Params params,
                                                                         ThreeDSecurePageType type, PaymentPtr payment) {
    if (isApsPage()) co_return;
    // This copy has no content. It is kept so that threeDSecureRedirectHandle() can test loaded
    // addresses against it; the delegate gets a second page object with the content.
    auto prepared = std::make_shared<const ThreeDSecurePage>(std::nullopt, url, returnUrl, type);
    if (type == ThreeDSecurePageType::ThreeDs2Frictionless) {
        // The customer waits for the provider's answer, never for this page: polling goes on.
        // The bank gives the page 10 s, so the time-out notification counts from here, not from
        // the fetch, which may hang far longer.
        co_await onMain(mainDispatcher(), [&] {
            currentThreeDSecurePage_.store(prepared);
            // The fetch and the countdown start in one block on main. The page's hand-off also
            // runs on main, so it comes after both and its handleNotify() replaces the countdown
            // started here.
            launchInUseCase(frictionlessPageJob_, [this, self = sharedSelf(), url, params, payment] {
                return loadFrictionlessPage(url, params, payment);
            });
            handleNotify();
        });
        co_return;
    }
    co_await onMain(mainDispatcher(), [&] {
        // A challenge takes over from the frictionless page, so both the fetch and the pending
        // notification are dropped before the new page is set.
        stopFrictionlessStep();
        currentThreeDSecurePage_.store(prepared);
    });

    Response<std::string> content = co_await threeds2Repository_->loadThreeds2PageContent(url, std::move(params));
    if (const auto* error = content.errorOrNull()) {
        ThrowablePtr failure = error->exception();
        co_await onMain(mainDispatcher(), [&] { onPageError(failure); });
        co_return;
    }
    auto page = std::make_shared<const ThreeDSecurePage>(std::move(content).data(), url, returnUrl, type);
    const bool isCascading = payment->cascadingWithRedirect.value_or(false);
    co_await onMain(mainDispatcher(), [&] {
        if (auto delegate = callback()) delegate->onThreeDSecure(page, isCascading, payment);
    });
}

// Fetches the frictionless page beside the polling loop. A successful hand-off restarts the
// countdown: a page that arrives 3 s into a longer kNotifyDelay cancels the running one, and a
// full delay counts from the hand-off. After a failed fetch the first countdown simply runs on.
boost::asio::awaitable<void> PaymentStatusInteractorImpl::loadFrictionlessPage(std::string url,
                                                                               Threeds2Repository::Params params,
                                                                               PaymentPtr payment) {
    Response<std::string> content = co_await threeds2Repository_->loadThreeds2PageContent(url, std::move(params));
    if (const auto* error = content.errorOrNull()) {
        // The customer never sees or acts on this page: without it the provider decides on the
        // notification's time-out, which is already counting.
        TAZU_LOG_DEBUG(kStatusTag, "Frictionless 3-D Secure page not fetched (" +
                                       std::string(name(ErrorCodeCompanion::from(error->exception()))) +
                                       "); polling goes on");
        co_return;
    }
    std::optional<std::string> noReturnUrl;
    auto page = std::make_shared<const ThreeDSecurePage>(std::move(content).data(), url, std::move(noReturnUrl),
                                                         ThreeDSecurePageType::ThreeDs2Frictionless);
    const bool isCascading = payment->cascadingWithRedirect.value_or(false);
    co_await onMain(mainDispatcher(), [&] {
        if (auto delegate = callback()) delegate->onThreeDSecure(page, isCascading, payment);
        handleNotify();
    });
}

// Runs body in the use case's own scope, with at most one job per slot. The old job is cancelled
// first, even when there is no scope and nothing new can start.
void PaymentStatusInteractorImpl::launchInUseCase(std::atomic<std::shared_ptr<const Job>>& slot, TaskScope::Body body) {
    stopJob(slot.exchange(nullptr));
    auto scope = this->scope();
    if (!scope) return;
    const Job job = scope->launch(bgDispatcher(), std::move(body));
    // The slot was emptied above, so a job found here was put in by another call in the meantime;
    // it is cancelled in favour of this one.
    stopJob(slot.exchange(std::make_shared<const Job>(job)));
}

void PaymentStatusInteractorImpl::handleNotify() {
    launchInUseCase(notifyJob_, [this, self = sharedSelf()] { return notifyLater(); });
}

void PaymentStatusInteractorImpl::stopFrictionlessPage() { stopJob(frictionlessPageJob_.exchange(nullptr)); }

void PaymentStatusInteractorImpl::stopFrictionlessStep() {
    stopFrictionlessPage();
    stopJob(notifyJob_.exchange(nullptr));
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::notifyLater() {
    co_await clock_->sleep(kNotifyDelay);
    // A page still being fetched would come after the bank's time for it, and its hand-off
    // would notify a second time. On main, so a hand-off either came first or never comes.
    co_await onMain(mainDispatcher(), [this] { stopJob(frictionlessPageJob_.exchange(nullptr)); });
    // Success needs no further step, because the provider's decision arrives through status
    // polling. A failure goes to onError(), which stops that polling and tells the delegate.
    Response<Unit> answer = co_await processRepository_->processNotification();
    if (const auto* error = answer.errorOrNull()) co_await reportFailure(error->exception());
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::handleAcs(std::shared_ptr<const Acs> acs,
                                                                    PaymentPtr payment) {
    if (isApsPage()) co_return;
    stopFrictionlessPage();
    // All four values are dereferenced for the fetch below, so this check has to precede it.
    if (const auto empty = firstEmptyAcsField(*acs)) {
        ThrowablePtr incomplete = illegalState("ACS data has an empty " + std::string(*empty));
        co_await reportFailure(std::move(incomplete));
        co_return;
    }
    Response<std::string> content = co_await acsRepository_->loadAcsPageContent(*acs->paReq, *acs->acsUrl, *acs->md,
                                                                                 *acs->termUrl);
    auto prepared = std::make_shared<const ThreeDSecurePage>(std::nullopt, acs->acsUrl, acs->termUrl,
                                                             ThreeDSecurePageType::ThreeDs1);
    if (const auto* error = content.errorOrNull()) {
        ThrowablePtr failure = error->exception();
        // The page is stored even though its fetch failed, so a later threeDSecureRedirectHandle()
        // still has a return address to compare with.
        co_await onMain(mainDispatcher(), [&] {
            currentThreeDSecurePage_.store(prepared);
            onPageError(failure);
        });
        co_return;
    }
    auto page = std::make_shared<const ThreeDSecurePage>(std::move(content).data(), acs->acsUrl, acs->termUrl,
                                                         ThreeDSecurePageType::ThreeDs1);
    const bool isCascading = payment->cascadingWithRedirect.value_or(false);
    co_await onMain(mainDispatcher(), [&] {
        currentThreeDSecurePage_.store(prepared);
        if (auto delegate = callback()) delegate->onThreeDSecure(page, isCascading, payment);
    });
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::handleClarificationFields(PaymentPtr payment) {
    if (isApsPage()) co_return;
    // Only a missing list is an error; a list that is present but empty is passed on to the
    // delegate.
    if (!payment->clarificationFields) {
        ThrowablePtr noFields = illegalState("Clarification status without clarification fields");
        co_await reportFailure(std::move(noFields));
        co_return;
    }
    DelegateCall clarify = [payment](PaymentStatusDelegate& d) {
        d.onClarificationFields(*payment->clarificationFields, payment);
    };
    co_await report(std::move(clarify));
}

boost::asio::awaitable<void> PaymentStatusInteractorImpl::threeDSecureRedirectHandle(std::string url) {
    const PagePtr page = currentThreeDSecurePage_.load();
    // page is dereferenced next, so raiseFailure() has to leave the coroutine here. This happens
    // when no page has been set since the last run() or cancel().
    if (!page) raiseFailure(illegalState("ThreeDSecurePage does not set"));
    if (!page->isCompletedBy(url)) co_return;
    DelegateCall complete = [](PaymentStatusDelegate& d) { d.onThreeDSecureRedirectComplete(); };
    // The delegate hears of the return before polling restarts, so this call comes ahead of
    // whatever the new loop reports.
    co_await report(std::move(complete));
    // lastPayment_ is still set, so if the next answer repeats the redirect just completed, it is
    // not taken for a new challenge.
    startPolling();
}

// The loop ended when it handed out the clarification fields, so polling has to be started again
// after a successful send. After a failure it stays stopped, and the error carries the answer's
// message or, without one, the exception's text.
boost::asio::awaitable<void> PaymentStatusInteractorImpl::sendClarificationFields(ClarificationFieldValues values) {
    Response<SendClarificationResponse> answer = co_await clarificationRepository_->send(std::move(values));
    if (const auto* error = answer.errorOrNull()) {
        std::string message = error->message() ? *error->message() : error->exception()->textForm();
        ThrowablePtr notSent = std::make_shared<ClarificationFieldsException>(std::move(message));
        co_await reportFailure(std::move(notSent));
        co_return;
    }
    startPolling();
}

// The delegate is looked up on the main dispatcher at the moment of the call; if there is none by
// then, the report is dropped. call can be captured by reference because it lives in this
// coroutine's frame across the co_await.
boost::asio::awaitable<void> PaymentStatusInteractorImpl::report(DelegateCall call) {
    co_await onMain(mainDispatcher(), [this, &call] {
        if (auto delegate = callback()) call(*delegate);
    });
}

// Moves a failure from background work to the main dispatcher, where onError() stops polling
// before it reports.
boost::asio::awaitable<void> PaymentStatusInteractorImpl::reportFailure(ThrowablePtr exception) {
    co_await onMain(mainDispatcher(), [this, &exception] { onError(exception); });
}

}  // namespace tazu::core

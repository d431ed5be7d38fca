/*
 * Carries the UI's pay and card removal calls to the session's interactors and turns the core's
 * callbacks into publishers. Each call first locks the weak session; if no interactor can be had,
 * execute and remove return a failed publisher, while the calls that only pass data on do nothing.
 * Runs are numbered in a counter shared with the cancel closures.
 */
#include "zelvoSDK/adapters/InteractorWrappers.h"

#include "TazuCore/di/CommonInjector.h"
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractor.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveRequest.h"
#include "TazuCore/domain/interactors/pay/PayInteractor.h"
#include "zelvoSDK/adapters/PayRequestFactory.h"
#include "zelvoSDK/proxies/DelegateProxies.h"

namespace zelvoSDK {
namespace {

using mobileSDK_UI::CoreError;
using mobileSDK_UI::CoreErrorCode;

// Null stands both for a session that is gone and for one that gives no interactor, so callers
// need a single test.
std::shared_ptr<tazu::core::PayInteractor> payInteractorOf(const std::weak_ptr<tazu::core::TAZUCoreSession>& weak) {
    auto session = weak.lock();
    return session ? session->getPayInteractor() : nullptr;
}

// Cancels the interactor's run when it is still the one numbered `run`.
template <typename Interactor>
std::function<void()> cancelIfLatest(const std::shared_ptr<Interactor>& interactor,
                                     std::shared_ptr<std::uint64_t> latest, std::uint64_t run) {
    // The closure holds the interactor weakly, so it does not keep it alive, and shares the
    // counter, which may outlive the wrapper. If run 2 has replaced run 1, the counter is 2:
    // cancelling run 1 finds 2 != 1 and returns, and run 2 goes on.
    return [weak = std::weak_ptr<Interactor>(interactor), latest = std::move(latest), run] {
        if (*latest != run) return;
        if (auto live = weak.lock()) live->cancel();
    };
}

}  // namespace

platform::Publisher<mobileSDK_UI::PayEvent, CoreError> PayInteractorWrapper::execute(
    std::shared_ptr<mobileSDK_UI::PayRequest> request) {
    using Publisher = platform::Publisher<mobileSDK_UI::PayEvent, CoreError>;
    auto session = tazuSession.lock();
    auto interactor = session ? session->getPayInteractor() : nullptr;
    if (!interactor) {
        return platform::failPublisher<mobileSDK_UI::PayEvent>(CoreError(CoreErrorCode::Unknown, kPayInteractorIsNotPresented));
    }
    // The cast also gives null for a null request, so a missing request and a foreign one end in
    // the same failure.
    auto wrapper = std::dynamic_pointer_cast<PayRequestWrapper>(request);
    if (!wrapper) {
        return platform::failPublisher<mobileSDK_UI::PayEvent>(
            CoreError(CoreErrorCode::Unknown, kRequestIsNotPayRequestWrapper));
    }
    // A non-null interactor implies that session was locked above, so it can be dereferenced here
    // without another test.
    FlowGuard guard(tazuSession, session->container().mainDispatcher());
    // Captures what it needs by value and not this, so the publisher can be subscribed after the
    // wrapper is destroyed.
    return Publisher([guard, interactor, coreRequest = wrapper->coreRequest, latest = latestRun_](
                         const Publisher::SubscriberPtr& subscriber) {
        // Take the number before building the proxy, whose cancel closure compares against it. The
        // counter starts at 0, so the first run is 1.
        const auto run = ++*latest;
        auto proxy = std::make_shared<PayDelegateProxy>(guard, cancelIfLatest(interactor, latest, run));
        proxy->attachSubscriberAndRun(subscriber, [&] { interactor->execute(coreRequest, proxy); });
    });
}

void PayInteractorWrapper::sendCustomerFields(const std::vector<mobileSDK_UI::FieldValue>& fieldsValues) {
    auto interactor = payInteractorOf(tazuSession);
    if (!interactor) return;
    interactor->sendCustomerFields(coreFieldValues<tazu::core::CustomerFieldValue>(fieldsValues));
}

void PayInteractorWrapper::sendClarificationFields(const std::vector<mobileSDK_UI::FieldValue>& fieldsValues) {
    auto interactor = payInteractorOf(tazuSession);
    if (!interactor) return;
    interactor->sendClarificationFields(coreFieldValues<tazu::core::ClarificationFieldValue>(fieldsValues));
}

void PayInteractorWrapper::threeDSecureRedirectHandle(const std::string& url) {
    if (auto interactor = payInteractorOf(tazuSession)) interactor->threeDSecureRedirectHandle(url);
}

platform::Publisher<bool, CoreError> CardRemoveInteractorWrapper::remove(
    std::shared_ptr<const mobileSDK_UI::SavedAccount> card) {
    auto live = session.lock();
    auto interactor = live ? live->getCardRemoveInteractor() : nullptr;
    if (!interactor) {
        return platform::failPublisher<bool>(CoreError(CoreErrorCode::Unknown, kPayInteractorIsNotPresented));
    }
    // A missing card goes out as id 0, which the core refuses as an illegal argument.
    auto request = std::make_shared<const tazu::core::CardRemoveRequest>(card ? card->id() : 0);
    FlowGuard guard(session, live->container().mainDispatcher());
    const auto run = ++*latestRun_;
    // The future exists before the core is called, so an answer that arrives while execute is
    // still running has a place to go.
    auto future = std::make_shared<ReplayFuture<bool>>(guard, cancelIfLatest(interactor, latestRun_, run));
    auto proxy = std::make_shared<CardRemoveDelegateProxy>();
    // The first lambda holds the future by value and can store an answer long after this function
    // has returned. The second borrows locals by reference and must be called before
    // attachPromiseAndRun returns.
    proxy->attachPromiseAndRun([future](ReplayFuture<bool>::Outcome outcome) { future->fulfil(std::move(outcome)); },
                               [&] { interactor->execute(request, proxy); });
    return future->publisher();
}

}  // namespace zelvoSDK

/*
 * Runs one card removal: the delegate hears that it starts, the customer repository is asked to
 * delete the id, and the answer is reported. Delegate calls and the change to the session's saved
 * accounts go through onMain(), with run() waiting for each step before the next.
 */
#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractorImpl.h"

#include <cassert>
#include <utility>

#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/data/repository/customer/CustomerRepository.h"
#include "TazuCore/data/repository/session/SessionRepository.h"
#include "TazuCore/domain/entities/init/SavedAccount.h"

namespace tazu::core {

CardRemoveInteractorImpl::CardRemoveInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                                                   std::shared_ptr<CustomerRepository> customerRepository,
                                                   std::shared_ptr<SessionRepository> sessionRepository)
    : CardRemoveInteractor(std::move(bgDispatcher), std::move(mainDispatcher)),
      customerRepository_(std::move(customerRepository)),
      sessionRepository_(std::move(sessionRepository)) {
    assert(customerRepository_ && sessionRepository_ && "the card-removal use case needs both repositories");
}

// Uses the delegate the frame holds at this moment, not run()'s parameter, so nothing is reported
// once clear() has dropped it.
void CardRemoveInteractorImpl::onError(const ThrowablePtr& exception) { reportError(exception); }

boost::asio::awaitable<void> CardRemoveInteractorImpl::run(RequestPtr request, CallbackPtr callback) {
    co_await onMain(mainDispatcher(), [&] {
        if (callback) callback->onStartingRemove();
    });
    const auto id = request->id;
    auto answer = co_await customerRepository_->accountRemove(id);
    if (const auto* error = answer.errorOrNull()) {
        const auto exception = error->exception();
        co_await onMain(mainDispatcher(), [&] { onError(exception); });
        co_return;
    }
    const bool removed = answer.data();
    co_await onMain(mainDispatcher(), [&] {
        // The store changes first, so a delegate that reads the saved accounts in onSuccess() no
        // longer finds the card.
        if (removed) dropSavedAccount(id);
        if (callback) callback->onSuccess(removed);
    });
}

void CardRemoveInteractorImpl::dropSavedAccount(std::int64_t id) {
    const auto accounts = sessionRepository_->getSavedAccounts();
    if (!accounts) return;
    SessionRepository::SavedAccounts kept;
    kept.reserve(accounts->size());
    for (const auto& account : *accounts) {
        // Null entries are kept and the order stays: removing 7 from 3, 7, null, 7 leaves 3, null.
        if (!account || account->id != id) kept.push_back(account);
    }
    sessionRepository_->setSavedAccounts(std::move(kept));
}

}  // namespace tazu::core

#pragma once

#include <cstdint>
#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/domain/interactors/card/remove/CardRemoveInteractor.h"

namespace tazu::core {

class CustomerRepository;
class SessionRepository;

// Deletes a saved card at the provider; when the provider confirms, the session's saved
// accounts lose every account with that id. A refusal or a failure leaves them as they are.
class CardRemoveInteractorImpl final : public CardRemoveInteractor {
public:
    // Neither repository may be null.
    CardRemoveInteractorImpl(Executor bgDispatcher, Executor mainDispatcher,
                             std::shared_ptr<CustomerRepository> customerRepository,
                             std::shared_ptr<SessionRepository> sessionRepository);

protected:
    void onError(const ThrowablePtr& exception) override;
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) override;

private:
    void dropSavedAccount(std::int64_t id);

    std::shared_ptr<CustomerRepository> customerRepository_;
    std::shared_ptr<SessionRepository> sessionRepository_;
};

}  // namespace tazu::core

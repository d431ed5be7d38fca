#pragma once

#include <memory>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/domain/interactors/init/InitInteractor.h"

namespace tazu::core {

class InitRepository;
class SessionRepository;

// Opens the session: posts "/init" and, once the answer carries a session id, replaces the
// session store with what the answer and the request say, then tells the delegate. A failed
// call, or an answer without a session id, leaves the store as it was.
class InitInteractorImpl final : public InitInteractor {
public:
    // Neither repository may be null.
    InitInteractorImpl(Executor bgDispatcher, Executor mainDispatcher, std::shared_ptr<InitRepository> initRepository,
                       std::shared_ptr<SessionRepository> sessionRepository);

protected:
    void onError(const ThrowablePtr& exception) override;
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) override;

private:
    std::shared_ptr<InitRepository> initRepository_;
    std::shared_ptr<SessionRepository> sessionRepository_;
};

}  // namespace tazu::core

#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/Cancellable.h"
#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/base/runtime/TaskScope.h"

namespace tazu::core {

// The frame of every framed use case: one request at a time, run as a task on the main
// dispatcher in a scope of its own. A request that fails its own check is reported once as
// ILLEGAL_ARGUMENTS and not run; a new execute() cancels the previous run silently; any other
// failure that escapes a task of the scope reaches onError().
//
// R derives from Request; C is the delegate. Hold interactors in std::shared_ptr (the
// container does): a running task keeps its interactor alive. Subclasses make every delegate
// call through onMain(mainDispatcher(), ...) so that no call follows a cancellation.
template <typename R, typename C>
class BaseInteractor : public Cancellable, public std::enable_shared_from_this<BaseInteractor<R, C>> {
public:
    using RequestPtr = std::shared_ptr<const R>;
    using CallbackPtr = std::shared_ptr<C>;

    BaseInteractor(Executor bgDispatcher, Executor mainDispatcher)
        : bgDispatcher_(std::move(bgDispatcher)), mainDispatcher_(std::move(mainDispatcher)) {}

    ~BaseInteractor() override {
        if (auto scope = scope_.load()) scope->cancel();
    }

    BaseInteractor(const BaseInteractor&) = delete;
    BaseInteractor& operator=(const BaseInteractor&) = delete;

    // Starts the request and returns at once; the run begins after this call has returned.
    void execute(RequestPtr request, CallbackPtr callback) {
        callback_.exchange(callback);
        request_.exchange(request);
        if (auto previous = scope_.load()) previous->cancel();
        auto scope = TaskScope::create(mainDispatcher_, errorHandler());
        scope_.store(scope);
        auto self = this->weak_from_this().lock();
        scope->launch([this, self, request, callback]() -> boost::asio::awaitable<void> {
            if (!request || !request->validate()) {
                onError(std::make_shared<IllegalArgumentException>());
                co_return;
            }
            co_await run(request, callback);
        });
    }

    // Stops the current run and forgets request and delegate.
    void cancel() override {
        if (auto scope = scope_.load()) scope->cancel();
        clear();
    }

    // Forgets scope, request and delegate without stopping anything.
    void clear() {
        scope_.store(nullptr);
        callback_.store(nullptr);
        request_.store(nullptr);
    }

protected:
    // Reports a failure; the use cases follow reportError()'s rule.
    virtual void onError(const ThrowablePtr& exception) = 0;
    // The use case's work; it runs on the main dispatcher.
    virtual boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr callback) = 0;

    const Executor& bgDispatcher() const noexcept { return bgDispatcher_; }
    const Executor& mainDispatcher() const noexcept { return mainDispatcher_; }
    // The scope of the current run; follow-up steps of a run are launched in it.
    std::shared_ptr<TaskScope> scope() const { return scope_.load(); }
    RequestPtr request() const { return request_.load(); }
    CallbackPtr callback() const { return callback_.load(); }

    // When a delegate is held: its onError with the failure's code and error text.
    void reportError(const ThrowablePtr& exception) {
        if (!exception) return;
        if (auto delegate = callback()) delegate->onError(ErrorCodeCompanion::from(*exception), exception->errorText());
    }

private:
    TaskScope::ErrorHandler errorHandler() {
        auto weak = this->weak_from_this();
        if (weak.expired()) {
            return [this](const ThrowablePtr& exception) { onError(exception); };
        }
        return [weak](const ThrowablePtr& exception) {
            if (auto self = weak.lock()) self->onError(exception);
        };
    }

    Executor bgDispatcher_;
    Executor mainDispatcher_;
    std::atomic<std::shared_ptr<TaskScope>> scope_;
    std::atomic<RequestPtr> request_;
    std::atomic<CallbackPtr> callback_;
};

}  // namespace tazu::core

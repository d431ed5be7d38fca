#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Platform/streams/Publisher.h"
#include "TazuCore/domain/interactors/card/remove/CardRemoveDelegate.h"
#include "TazuCore/domain/interactors/init/InitDelegate.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "mobileSDK_UI/contract/CoreError.h"
#include "mobileSDK_UI/contract/InitEvent.h"
#include "mobileSDK_UI/contract/PayEvent.h"
#include "zelvoSDK/proxies/FlowGuard.h"

namespace zelvoSDK {

// The failure the UI hears for a core error report.
mobileSDK_UI::CoreError coreErrorFrom(tazu::core::ErrorCode code, const std::string& message);

// Feeds the core's callbacks of one run into the stream of one subscriber. Values go out while
// the callback runs; a failure ends the stream for good and reaches the subscriber from the main
// loop, after the core's callback has returned. Cancelling the subscription detaches it (nothing
// more arrives) and cancels the core work of this run, also from the main loop.
template <typename Value>
class BasePassthroughDelegateProxy : public std::enable_shared_from_this<BasePassthroughDelegateProxy<Value>> {
public:
    using Stream = platform::Subscriber<Value, mobileSDK_UI::CoreError>;
    using SubscriberPtr = std::shared_ptr<Stream>;

    // `cancelCore` stops the core work this proxy is the delegate of.
    BasePassthroughDelegateProxy(FlowGuard guard, std::function<void()> cancelCore)
        : guard_(std::move(guard)), cancelCore_(std::move(cancelCore)) {}
    virtual ~BasePassthroughDelegateProxy() = default;

    // Takes over from an earlier subscriber (which hears nothing more), then starts the core work
    // with this proxy as its delegate.
    void attachSubscriberAndRun(const SubscriberPtr& subscriber, const std::function<void()>& run) {
        subscriber_ = subscriber;
        failed_ = false;
        std::weak_ptr<BasePassthroughDelegateProxy> weak = this->weak_from_this();
        const Stream* which = subscriber.get();
        subscriber->setOnCancel([weak, which] {
            if (auto self = weak.lock()) self->detach(which);
        });
        run();
    }

protected:
    void deliver(const Value& value) {
        if (failed_ || !subscriber_) return;
        auto subscriber = subscriber_;
        guard_.during([&] { subscriber->receive(value); });
    }

    void deliverFailure(const mobileSDK_UI::CoreError& error) {
        if (failed_ || !subscriber_) return;
        failed_ = true;
        guard_.post([subscriber = std::move(subscriber_), error] { subscriber->fail(error); });
    }

private:
    void detach(const Stream* which) {
        if (subscriber_.get() != which) return;
        subscriber_.reset();
        if (cancelCore_) guard_.post(cancelCore_);
    }

    FlowGuard guard_;
    std::function<void()> cancelCore_;
    SubscriberPtr subscriber_;
    bool failed_ = false;
};

// Every callback of a running payment as a PayEvent.
class PayDelegateProxy final : public BasePassthroughDelegateProxy<mobileSDK_UI::PayEvent>,
                               public tazu::core::PayDelegate {
public:
    using BasePassthroughDelegateProxy::BasePassthroughDelegateProxy;

    void onPaymentCreated() override;
    void onCustomerFields(CustomerFields customerFields) override;
    void onThreeDSecure(std::shared_ptr<const tazu::core::ThreeDSecurePage> threeDSecurePage, bool isCascading,
                        std::shared_ptr<tazu::core::Payment> payment) override;
    void onThreeDSecureRedirectComplete() override;
    void onClarificationFields(ClarificationFields clarificationFields,
                               std::shared_ptr<tazu::core::Payment> payment) override;
    void onStatusChanged(tazu::core::PaymentStatus status, std::shared_ptr<tazu::core::Payment> payment) override;
    void onCompleteWithSuccess(std::shared_ptr<tazu::core::Payment> payment) override;
    void onCompleteWithDecline(bool isTryAgain, std::optional<std::string> paymentMessage,
                               std::shared_ptr<tazu::core::Payment> payment) override;
    void onError(tazu::core::ErrorCode code, const std::string& message) override;
    // The failure as onError's, marked as the bank page's for the customer's words.
    void onThreeDSecurePageError(tazu::core::ErrorCode code, const std::string& message) override;
};

// The opening answer of a session as InitEvents.
class InitDelegateProxy final : public BasePassthroughDelegateProxy<mobileSDK_UI::InitEvent>,
                                public tazu::core::InitDelegate {
public:
    using BasePassthroughDelegateProxy::BasePassthroughDelegateProxy;

    void onInitReceived(PaymentMethods paymentMethods, SavedAccounts savedAccounts) override;
    void onPaymentRestored(std::shared_ptr<tazu::core::Payment> payment) override;
    void onError(tazu::core::ErrorCode code, const std::string& message) override;
};

// One outcome, kept and replayed to every subscriber, early or late: a value followed by the
// end of the stream, or a failure. Only the first fulfilment counts. When the last subscriber
// cancels before the outcome, `cancelCore` stops the work.
template <typename Value>
class ReplayFuture : public std::enable_shared_from_this<ReplayFuture<Value>> {
public:
    using Outcome = std::variant<Value, mobileSDK_UI::CoreError>;
    using Stream = platform::Subscriber<Value, mobileSDK_UI::CoreError>;

    ReplayFuture(FlowGuard guard, std::function<void()> cancelCore)
        : guard_(std::move(guard)), cancelCore_(std::move(cancelCore)) {}

    void fulfil(Outcome outcome) {
        if (outcome_) return;
        outcome_ = std::move(outcome);
        // The end of the flow reaches its subscribers from the main loop, never inside the core.
        guard_.post([waiting = std::exchange(waiting_, {}), outcome = *outcome_] {
            for (const auto& subscriber : waiting) send(*subscriber, outcome);
        });
    }

    platform::Publisher<Value, mobileSDK_UI::CoreError> publisher() {
        return platform::Publisher<Value, mobileSDK_UI::CoreError>(
            [self = this->shared_from_this()](const std::shared_ptr<Stream>& subscriber) {
                self->attach(subscriber);
            });
    }

private:
    static void send(Stream& subscriber, const Outcome& outcome) {
        if (const auto* value = std::get_if<Value>(&outcome)) {
            subscriber.receive(*value);
            subscriber.finish();
        } else {
            subscriber.fail(std::get<mobileSDK_UI::CoreError>(outcome));
        }
    }

    void attach(const std::shared_ptr<Stream>& subscriber) {
        if (outcome_) {
            send(*subscriber, *outcome_);
            return;
        }
        waiting_.push_back(subscriber);
        std::weak_ptr<ReplayFuture> weak = this->weak_from_this();
        const Stream* which = subscriber.get();
        subscriber->setOnCancel([weak, which] {
            if (auto self = weak.lock()) self->detach(which);
        });
    }

    void detach(const Stream* which) {
        std::erase_if(waiting_, [which](const auto& subscriber) { return subscriber.get() == which; });
        if (waiting_.empty() && !outcome_ && cancelCore_) guard_.post(std::exchange(cancelCore_, nullptr));
    }

    FlowGuard guard_;
    std::function<void()> cancelCore_;
    std::optional<Outcome> outcome_;
    std::vector<std::shared_ptr<Stream>> waiting_;
};

// A one-shot result of a core use case: the promise is set once, before the core starts.
template <typename Value>
class BaseFutureDelegateProxy {
public:
    using Promise = std::function<void(typename ReplayFuture<Value>::Outcome)>;
    virtual ~BaseFutureDelegateProxy() = default;

    void attachPromiseAndRun(Promise promise, const std::function<void()>& run) {
        promise_ = std::move(promise);
        run();
    }

protected:
    void fulfil(typename ReplayFuture<Value>::Outcome outcome) const {
        if (promise_) promise_(std::move(outcome));
    }

private:
    Promise promise_;
};

// The answer of one card removal.
class CardRemoveDelegateProxy final : public BaseFutureDelegateProxy<bool>, public tazu::core::CardRemoveDelegate {
public:
    void onStartingRemove() override {}
    // The provider's answer as it is: false stays false.
    void onSuccess(bool result) override { fulfil(result); }
    void onError(tazu::core::ErrorCode code, const std::string& message) override;
};

}  // namespace zelvoSDK

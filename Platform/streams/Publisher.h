#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/streams/Cancellable.h"

namespace platform {

// The receiving end of one subscription. Deliveries stop for good after a failure, after
// finishing, or once the subscription is cancelled; a callback may cancel its own subscription
// (or any other) while it runs.
template <typename Value, typename Failure>
class Subscriber {
public:
    using OnValue = std::function<void(const Value&)>;
    using OnFailure = std::function<void(const Failure&)>;
    using OnFinished = std::function<void()>;

    Subscriber(OnValue onValue, OnFailure onFailure, OnFinished onFinished)
        : onValue_(std::move(onValue)), onFailure_(std::move(onFailure)), onFinished_(std::move(onFinished)) {}

    bool isActive() const { return active_; }

    void receive(const Value& value) {
        if (!active_ || !onValue_) {
            return;
        }
        // A copy keeps the callback alive even if it cancels this subscription while it runs.
        const OnValue call = onValue_;
        call(value);
    }

    void fail(const Failure& failure) {
        if (!active_) {
            return;
        }
        const OnFailure call = std::move(onFailure_);
        end();
        if (call) {
            call(failure);
        }
    }

    void finish() {
        if (!active_) {
            return;
        }
        const OnFinished call = std::move(onFinished_);
        end();
        if (call) {
            call();
        }
    }

    // Stops every later delivery and lets go of the callbacks (and what they hold).
    void cancel() {
        if (!active_) {
            return;
        }
        end();
        if (onCancel_) {
            std::exchange(onCancel_, nullptr)();
        }
    }

    // Run once when the subscription is cancelled (not when it fails or finishes): the source's
    // chance to stop its work.
    void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }

private:
    void end() {
        active_ = false;
        onValue_ = nullptr;
        onFailure_ = nullptr;
        onFinished_ = nullptr;
    }

    bool active_ = true;
    OnValue onValue_;
    OnFailure onFailure_;
    OnFinished onFinished_;
    std::function<void()> onCancel_;
};

// A cold stream of values that ends with a failure or by finishing. Nothing happens until
// somebody subscribes; each subscription runs the source anew. Values are delivered on the
// thread that sends them (in the SDK: the main thread), and a source may deliver synchronously
// from inside subscribe().
template <typename Value, typename Failure>
class Publisher {
public:
    using SubscriberPtr = std::shared_ptr<Subscriber<Value, Failure>>;
    using Source = std::function<void(const SubscriberPtr&)>;

    Publisher() = default;
    explicit Publisher(Source source) : source_(std::make_shared<Source>(std::move(source))) {}

    // The returned Cancellable ends the subscription when cancelled or destroyed.
    [[nodiscard]] Cancellable subscribe(typename Subscriber<Value, Failure>::OnValue onValue,
                                        typename Subscriber<Value, Failure>::OnFailure onFailure = nullptr,
                                        typename Subscriber<Value, Failure>::OnFinished onFinished = nullptr) const {
        auto subscriber =
            std::make_shared<Subscriber<Value, Failure>>(std::move(onValue), std::move(onFailure), std::move(onFinished));
        if (source_ && *source_) {
            (*source_)(subscriber);
        }
        // The subscription lives as long as its Cancellable (or the sender that holds it).
        return Cancellable([subscriber] { subscriber->cancel(); });
    }

private:
    std::shared_ptr<Source> source_;
};

// A stream that fails at once on every subscription.
template <typename Value, typename Failure>
Publisher<Value, Failure> failPublisher(Failure failure) {
    return Publisher<Value, Failure>(
        [failure = std::move(failure)](const auto& subscriber) { subscriber->fail(failure); });
}

// One result, produced when somebody subscribes: `body` gets a promise to call once with either
// a value or a failure; the value is delivered and the stream finishes. A promise called again,
// or after the subscription was cancelled, is ignored.
template <typename Value, typename Failure>
class Promise {
public:
    explicit Promise(std::weak_ptr<Subscriber<Value, Failure>> subscriber) : subscriber_(std::move(subscriber)) {}
    void succeed(const Value& value) const {
        if (auto subscriber = subscriber_.lock()) {
            subscriber->receive(value);
            subscriber->finish();
        }
    }
    void fail(const Failure& failure) const {
        if (auto subscriber = subscriber_.lock()) {
            subscriber->fail(failure);
        }
    }

private:
    std::weak_ptr<Subscriber<Value, Failure>> subscriber_;
};

template <typename Value, typename Failure>
Publisher<Value, Failure> futurePublisher(std::function<void(Promise<Value, Failure>)> body) {
    // The promise holds the subscriber weakly: work still running after the subscription was
    // cancelled and dropped delivers nothing.
    return Publisher<Value, Failure>(
        [body = std::move(body)](const auto& subscriber) { body(Promise<Value, Failure>(subscriber)); });
}

// A stream a sender pushes into: every current subscriber gets each value; a failure or finish
// ends the subject for good, and later subscribers receive that end at once.
template <typename Value, typename Failure>
class Subject : public std::enable_shared_from_this<Subject<Value, Failure>> {
public:
    using SubscriberPtr = typename Publisher<Value, Failure>::SubscriberPtr;

    static std::shared_ptr<Subject> create() { return std::shared_ptr<Subject>(new Subject); }

    void send(const Value& value) {
        if (ended_) {
            return;
        }
        for (const auto& subscriber : snapshot()) {
            subscriber->receive(value);
        }
    }
    void fail(const Failure& failure) {
        if (ended_) {
            return;
        }
        ended_ = true;
        failure_ = failure;
        for (const auto& subscriber : snapshot()) {
            subscriber->fail(failure);
        }
        subscribers_.clear();
    }
    void finish() {
        if (ended_) {
            return;
        }
        ended_ = true;
        for (const auto& subscriber : snapshot()) {
            subscriber->finish();
        }
        subscribers_.clear();
    }

    // The publisher keeps the subject alive, as a subscriber expects of a stream it holds.
    Publisher<Value, Failure> publisher() {
        return Publisher<Value, Failure>(
            [self = this->shared_from_this()](const SubscriberPtr& subscriber) { self->attach(subscriber); });
    }

private:
    Subject() = default;

    void attach(const SubscriberPtr& subscriber) {
        if (ended_) {
            if (failure_) {
                subscriber->fail(*failure_);
            } else {
                subscriber->finish();
            }
            return;
        }
        subscribers_.push_back(subscriber);
    }

    std::vector<SubscriberPtr> snapshot() {
        std::erase_if(subscribers_, [](const SubscriberPtr& subscriber) { return !subscriber->isActive(); });
        return subscribers_;
    }

    std::vector<SubscriberPtr> subscribers_;
    bool ended_ = false;
    std::optional<Failure> failure_;
};

}  // namespace platform

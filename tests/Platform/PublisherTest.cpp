/*
 * Checks the contract of the stream types by recording what subscribers receive. A publisher runs
 * its source for each subscription, a subject shares its sends among current subscribers, and the
 * future and fail publishers are built on the same subscribe call. Across them, a failure or
 * finish ends the stream, and cancelling or destroying the Cancellable stops deliveries.
 */
#include "Platform/streams/Publisher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Cancellable;
using platform::Publisher;
using platform::Subject;

// Writes values, failure and finish into one list, so a test can compare their order as well. The
// callbacks capture this, so a recorder must outlive its subscription, and the caller must keep
// the returned Cancellable, or the subscription ends at once.
struct Recorder {
    std::vector<std::string> seen;
    Cancellable subscribe(const Publisher<int, std::string>& publisher) {
        return publisher.subscribe([this](int value) { seen.push_back(std::to_string(value)); },
                                   [this](const std::string& failure) { seen.push_back("fail " + failure); },
                                   [this] { seen.push_back("finished"); });
    }
};

TEST(Publisher, IsColdAndRunsItsSourceOncePerSubscription) {
    int runs = 0;
    Publisher<int, std::string> numbers([&runs](const auto& subscriber) {
        ++runs;
        subscriber->receive(1);  // synchronously, from inside subscribe()
        subscriber->receive(2);
        subscriber->finish();
    });
    // Building the publisher must not run the source; only the two subscriptions below do.
    EXPECT_EQ(runs, 0);
    Recorder first;
    Recorder second;
    auto a = first.subscribe(numbers);
    auto b = second.subscribe(numbers);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(first.seen, (std::vector<std::string>{"1", "2", "finished"}));
    EXPECT_EQ(second.seen, first.seen);
}

TEST(Publisher, FailureIsTerminal) {
    std::shared_ptr<platform::Subscriber<int, std::string>> kept;
    // Keeps the subscriber beyond subscribe(), so the test can play the source and send later.
    Publisher<int, std::string> source([&kept](const auto& subscriber) { kept = subscriber; });
    Recorder recorder;
    auto subscription = recorder.subscribe(source);
    kept->receive(1);
    kept->fail("boom");
    kept->receive(2);
    kept->fail("again");
    kept->finish();
    // Everything after "boom" is ignored: the value 2, a second failure and the finish.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1", "fail boom"}));
}

TEST(Publisher, CancelStopsDeliveriesTellsTheSourceAndIsSafeInsideADelivery) {
    std::shared_ptr<platform::Subscriber<int, std::string>> kept;
    bool sourceStopped = false;
    Publisher<int, std::string> source([&](const auto& subscriber) {
        kept = subscriber;
        subscriber->setOnCancel([&sourceStopped] { sourceStopped = true; });
    });
    std::vector<int> seen;
    Cancellable subscription;
    // The callback cancels through this variable, which is assigned only when subscribe() returns.
    // That works because the source merely stores the subscriber and delivers nothing during the
    // call.
    subscription = source.subscribe([&](int value) {
        seen.push_back(value);
        subscription.cancel();  // from inside its own delivery
        seen.push_back(value * 10);  // the callback keeps running safely
    });
    kept->receive(1);
    kept->receive(2);
    // The value 1 gives 1 and then 10 from the same callback, while the value 2 comes after the
    // cancel and is dropped.
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    EXPECT_TRUE(sourceStopped);
}

TEST(Publisher, DestroyingTheCancellableEndsTheSubscription) {
    auto subject = Subject<int, std::string>::create();
    Recorder recorder;
    {
        // Lives only to the end of this block, so the 2 sent afterwards reaches nobody.
        auto subscription = recorder.subscribe(subject->publisher());
        subject->send(1);
    }
    subject->send(2);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1"}));
}

TEST(Subject, DeliversToEveryCurrentSubscriberAndLateSubscribersGetTheEnd) {
    auto subject = Subject<int, std::string>::create();
    Recorder early;
    auto a = early.subscribe(subject->publisher());
    subject->send(1);
    Recorder later;
    auto b = later.subscribe(subject->publisher());
    subject->send(2);
    subject->fail("gone");
    subject->send(3);
    Recorder afterEnd;
    // Subscribing after the end replays the failure but none of the earlier values.
    auto c = afterEnd.subscribe(subject->publisher());
    EXPECT_EQ(early.seen, (std::vector<std::string>{"1", "2", "fail gone"}));
    EXPECT_EQ(later.seen, (std::vector<std::string>{"2", "fail gone"}));
    EXPECT_EQ(afterEnd.seen, (std::vector<std::string>{"fail gone"}));
}

TEST(Subject, ASubscriberCancellingAnotherDuringASendSkipsIt) {
    auto subject = Subject<int, std::string>::create();
    std::vector<std::string> seen;
    Cancellable second;
    auto first = subject->publisher().subscribe([&](int value) {
        seen.push_back("first " + std::to_string(value));
        second.cancel();
    });
    // Registered after the first observer, so it is next in line when the first cancels it in the
    // middle of the send.
    second = subject->publisher().subscribe([&](int value) { seen.push_back("second " + std::to_string(value)); });
    subject->send(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1"}));
}

TEST(FuturePublisher, RunsOnSubscribeAndDeliversOneResultUnlessCancelledFirst) {
    std::vector<platform::Promise<int, std::string>> promises;
    auto future = platform::futurePublisher<int, std::string>(
        [&promises](platform::Promise<int, std::string> promise) { promises.push_back(promise); });
    EXPECT_TRUE(promises.empty());

    Recorder kept;
    auto keptSubscription = kept.subscribe(future);
    Recorder dropped;
    // Cancelled right after subscribing, yet the work has already started, which is why two
    // promises are expected below.
    dropped.subscribe(future).cancel();
    ASSERT_EQ(promises.size(), 2U);
    promises[0].succeed(7);
    // A promise counts once: the 7 is delivered with a finish, and this 8 is ignored.
    promises[0].succeed(8);
    promises[1].succeed(9);
    EXPECT_EQ(kept.seen, (std::vector<std::string>{"7", "finished"}));
    EXPECT_TRUE(dropped.seen.empty());
}

TEST(FailPublisher, FailsEverySubscriptionAtOnce) {
    Recorder recorder;
    // The failure arrives during subscribe() itself, so nothing has to be sent.
    auto subscription = recorder.subscribe(platform::failPublisher<int, std::string>("no session"));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"fail no session"}));
}

}  // namespace

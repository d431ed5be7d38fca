/*
 * Drives the adapters that turn the core's delegate callbacks into the event streams a subscriber
 * reads, and checks their order, thread, cancellation, failures and lifetimes. ProxyFixture gives
 * each test a mock session on a virtual clock, so queued work and timers move forward when the
 * test pumps the loop. A test calls open first, usually init next, then subscribes, pumps with
 * runAll, and compares what its Recorder collected. payThrough plays the customer and answers the
 * steps where a payment waits for input. Some tests bypass the payment flow and call the proxies
 * directly, to choose the callbacks and their order themselves.
 */
#include "zelvoSDK/proxies/DelegateProxies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TazuCore/TAZUCoreSession.h"
#include "TazuCore/TAZUCoreSessionConfig.h"
#include "TazuCore/di/CommonInjector.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "TazuCore/domain/interactors/init/InitInteractor.h"
#include "TazuCore/domain/interactors/init/InitRequest.h"
#include "TazuCore/utils/Duration.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "zelvoSDK/adapters/CoreObjectAdapters.h"
#include "zelvoSDK/adapters/InteractorWrappers.h"
#include "zelvoSDK/adapters/PayRequestFactory.h"

namespace zelvoSDK {
namespace {

namespace core = tazu::core;
using mobileSDK_UI::CoreError;
using mobileSDK_UI::CoreErrorCode;
using mobileSDK_UI::InitEvent;
using mobileSDK_UI::PayEvent;

// Collects what one subscriber receives. The thread that constructs it counts as the main thread,
// so it must be created on the test's own thread. Handlers keep a reference to it, so in a test it
// is declared before the subscription that fills it.
struct Recorder {
    std::vector<std::string> events;
    std::optional<CoreError> failure;
    bool finished = false;
    // Latches: one delivery on another thread sets it, and nothing here sets it back.
    bool offMainThread = false;
    std::thread::id mainThread = std::this_thread::get_id();

    void note(std::string event) {
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        events.push_back(std::move(event));
    }
};

// Gives an event the text that the expected lists use. A status gets the suffix " final" when it
// is final, so a list can tell a passing status from the last one; other events go by their own
// name.
std::string describe(const PayEvent& event) {
    if (const auto* status = std::get_if<PayEvent::OnStatusChanged>(&event.value)) {
        return std::string("status") + (status->status->isFinal() ? " final" : "");
    }
    return std::string(mobileSDK_UI::name(event));
}

// A session on the test's own loop with virtual time, and the facade's adapters over it.
struct ProxyFixture : ::testing::Test {
    // Declared first and therefore destroyed last: the session and the subscription below still
    // have their loop while they are torn down.
    core::testing::VirtualRuntime rt;
    std::shared_ptr<core::TAZUCoreSession> session;
    platform::Cancellable initSubscription;
    // Filled by init from the received event and empty before that. The card removal tests take
    // their account from here.
    std::vector<std::shared_ptr<const mobileSDK_UI::SavedAccount>> savedAccounts;

    // Must run before guard or init, which dereference the session. A second call replaces the
    // session, so a test that opens twice winds the first one down beforehand.
    void open(bool decline) {
        auto config = decline ? core::TAZUCoreSessionConfig::mockFullDeclineFlow(core::Duration::millis(2000))
                              : core::TAZUCoreSessionConfig::mockFullSuccessFlow(core::Duration::millis(2000));
        // The runtime goes into the config before the session is built from it. Set later, it
        // could miss whatever the constructor has already taken from the config.
        config->runtime = std::make_shared<const core::Runtime>(rt.runtime);
        session = std::make_shared<core::TAZUCoreSession>(config);
    }

    FlowGuard guard() const { return FlowGuard(session, session->container().mainDispatcher()); }

    // Runs the session's opening request through an init proxy until it has answered.
    Recorder init() {
        Recorder recorder;
        auto interactor = session->getInitInteractor();
        std::weak_ptr<core::InitInteractor> weak = interactor;
        // The cancel hook holds the interactor weakly. A strong capture would keep the interactor
        // alive for as long as the proxy exists; with a weak one, cancelling after it has gone
        // does nothing.
        auto proxy = std::make_shared<InitDelegateProxy>(guard(), [weak] {
            if (auto live = weak.lock()) live->cancel();
        });
        auto info = core::PaymentInfo::create(627, "test_payment", 1000, "USD");
        info->customerId = "customer";
        info->signature = "signature";
        auto request = std::make_shared<const core::InitRequest>(info, nullptr, core::InitRequest::AdditionalFields{});
        platform::Publisher<InitEvent, CoreError> publisher(
            [proxy, interactor, request](const auto& subscriber) {
                // The request is started from inside attachSubscriberAndRun, so the proxy is
                // handed its subscriber together with the run whose callbacks it will pass on.
                proxy->attachSubscriberAndRun(subscriber, [&] { interactor->execute(request, proxy); });
            });
        initSubscription = publisher.subscribe(
            [&recorder, this](const InitEvent& event) {
                recorder.note(std::string(mobileSDK_UI::name(event)));
                if (const auto* received = std::get_if<InitEvent::OnInitReceived>(&event.value)) {
                    savedAccounts = received->savedAccounts;
                }
            },
            [&recorder](const CoreError& error) { recorder.failure = error; });
        // A failure ends the wait as well as an event does, so a refused opening returns with no
        // events instead of pumping on through the remaining timers.
        runUntil([&] { return !recorder.events.empty() || recorder.failure; });
        return recorder;
    }

    // Each pass drains the work that is ready, asks done, and only then jumps the clock to the
    // next deadline. A timer due in 2000 ms thus costs one pass and no real waiting. The loop ends
    // when done holds or no deadline is left; the cap of 10,000 passes stops a timer that keeps
    // setting itself again.
    template <typename Done>
    void runUntil(Done done) {
        for (int step = 0; step < 10'000; ++step) {
            rt.clock->runUntilIdle();
            if (done() || !rt.clock->advanceToNextDeadline()) break;
        }
        // Matters when the cap ends the loop: the last pass moved the clock but did not yet run
        // what became due.
        rt.clock->runUntilIdle();
    }

    // The condition never holds, so this pumps until no deadline remains or the cap is reached.
    void runAll() {
        runUntil([] { return false; });
    }

    // Cancelling comes before the session is released, and the last pump comes after it, so
    // teardown work queued by either still runs while the clock exists. The session may already be
    // null, because some tests drop it themselves.
    ~ProxyFixture() override {
        initSubscription.cancel();
        if (session) session->cancel();
        session.reset();
        rt.clock->runUntilIdle();
    }
};

// Subscribes to a payment like the UI does, answering the customer-field and clarification
// steps through the interactor.
platform::Cancellable payThrough(PayInteractorWrapper& interactor, Recorder& recorder,
                                 std::function<void(const PayEvent&)> also = nullptr) {
    PayRequestFactory factory;
    auto request = factory.createNewCardSaleRequest("123", "4242424242424242", 2030, 12, "ALEX MORGAN", false, nullptr);
    return interactor.execute(request).subscribe(
        [&recorder, &interactor, also](const PayEvent& event) {
            // Recorded before any answer is sent, so the order stays right even if an answer leads
            // straight to further events.
            recorder.note(describe(event));
            if (const auto* fields = std::get_if<PayEvent::OnCustomerFields>(&event.value)) {
                std::vector<mobileSDK_UI::FieldValue> values;
                // The answers take their names from the fields in the event, so this works for
                // whatever set of fields is asked for; the clarification branch does the same.
                for (const auto& field : fields->customerFields) values.push_back({field->name(), "1"});
                interactor.sendCustomerFields(values);
            } else if (const auto* clarification = std::get_if<PayEvent::OnClarificationFields>(&event.value)) {
                std::vector<mobileSDK_UI::FieldValue> values;
                for (const auto& field : clarification->clarificationFields) values.push_back({field->name(), "10001"});
                interactor.sendClarificationFields(values);
            } else if (const auto* page = std::get_if<PayEvent::OnThreeDSecure>(&event.value)) {
                // No bank page is loaded. The page's own return URL is handed back as if the
                // customer had come back from it, and a page without one gets no answer.
                if (page->page->returnUrl()) interactor.threeDSecureRedirectHandle(*page->page->returnUrl());
            }
            // Runs last, so a hook that cancels the subscription or drops the session finds the
            // event already recorded and answered.
            if (also) also(event);
        },
        [&recorder](const CoreError& error) {
            // Puts the failure into the same list as the events, which fixes its place in the
            // order and puts it through the thread check too.
            recorder.note("failure");
            recorder.failure = error;
        },
        [&recorder] { recorder.finished = true; });
}

// The steps that the success and decline flows share. The two entries "status" stand for two
// separate deliveries, neither of them final.
const std::vector<std::string> kCommon{"onCustomerFields", "onPaymentCreated", "status", "status",
                                       "onClarificationFields"};

// Appends the steps that differ to a copy of the shared ones: five common entries and a tail of
// two make the seven that a full flow must deliver.
std::vector<std::string> with(std::vector<std::string> tail) {
    auto all = kCommon;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// Whole lists are compared, so a missing, doubled or swapped callback fails the test. The two rows
// differ only in the last entry, which also serves as the trace label.
TEST_F(ProxyFixture, EveryCallbackArrivesOnceInOrderOnTheMainThread) {
    struct Row {
        bool decline;
        std::vector<std::string> events;
    };
    for (const auto& row : {Row{false, with({"status final", "onCompleteWithSuccess"})},
                            Row{true, with({"status final", "onCompleteWithDecline"})}}) {
        SCOPED_TRACE(row.events.back());
        open(row.decline);
        const auto opened = init();
        EXPECT_EQ(opened.events, std::vector<std::string>{"onInitReceived"});
        EXPECT_FALSE(opened.offMainThread);

        PayInteractorWrapper interactor(session);
        Recorder recorder;
        auto subscription = payThrough(interactor, recorder);
        runAll();
        EXPECT_EQ(recorder.events, row.events);
        EXPECT_FALSE(recorder.offMainThread);
        // The stream ends only through a failure, never by itself.
        EXPECT_FALSE(recorder.finished);
        EXPECT_FALSE(recorder.failure.has_value());
        // The next row opens a new session on the same loop. Cancelling both subscriptions and the
        // session, then pumping, keeps leftovers of this row out of the next one.
        subscription.cancel();
        initSubscription.cancel();
        session->cancel();
        runAll();
    }
}

TEST_F(ProxyFixture, NothingReachesTheCoreBeforeSubscriptionAndNothingArrivesAfterCancel) {
    open(false);
    init();
    PayInteractorWrapper interactor(session);
    PayRequestFactory factory;
    // The publisher is kept but not subscribed to. That there is still no current payment after
    // pumping shows that execute alone starts nothing.
    auto unused = interactor.execute(factory.createNewCardSaleRequest("123", "4242424242424242", 2030, 12, "A B",
                                                                      false, nullptr));
    runAll();
    EXPECT_EQ(session->getCurrentPayment(), nullptr);

    // Cancelled from inside a delivery, while the core is on the stack.
    Recorder recorder;
    // Declared ahead of its assignment because the handler captures it by reference. The handler
    // cancels it on onPaymentCreated, which arrives while runAll pumps, so by then the assignment
    // is done.
    platform::Cancellable subscription;
    // Stays empty if the payment is never created. An empty optional equals no time, so the
    // comparison with the clock below fails in that case too.
    std::optional<std::int64_t> cancelledAt;
    subscription = payThrough(interactor, recorder, [&](const PayEvent& event) {
        if (!std::holds_alternative<PayEvent::OnPaymentCreated>(event.value)) return;
        subscription.cancel();
        cancelledAt = rt.clock->now();
    });
    runAll();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"onCustomerFields", "onPaymentCreated"}));
    // The core's run was cancelled too: nothing of it was left waiting for time to pass.
    EXPECT_EQ(rt.clock->now(), cancelledAt);
}

// Both subscriptions come from one publisher but write to separate recorders, which shows who
// received each event.
TEST_F(ProxyFixture, ASecondSubscriptionTakesTheEventsOver) {
    open(false);
    init();
    PayInteractorWrapper interactor(session);
    PayRequestFactory factory;
    auto publisher = interactor.execute(
        factory.createNewCardSaleRequest("123", "4242424242424242", 2030, 12, "ALEX MORGAN", false, nullptr));
    Recorder first;
    Recorder second;
    std::vector<mobileSDK_UI::FieldValue> asked;
    // Neither handler answers the customer fields, so the run waits at that step and the test
    // decides when it goes on.
    auto a = publisher.subscribe([&](const PayEvent& event) { first.note(describe(event)); });
    auto subscribeAgain = [&] {
        return publisher.subscribe([&](const PayEvent& event) {
            second.note(describe(event));
            if (const auto* fields = std::get_if<PayEvent::OnCustomerFields>(&event.value)) {
                for (const auto& field : fields->customerFields) asked.push_back({field->name(), "1"});
            }
        });
    };
    runAll();
    // As a "try again" does it: the old subscription goes, a new one starts at once. The old
    // one's teardown must not stop the new run.
    a.cancel();
    auto b = subscribeAgain();
    runAll();
    EXPECT_EQ(first.events, std::vector<std::string>{"onCustomerFields"});
    // The second recorder has its own onCustomerFields: subscribing again began a new run instead
    // of joining the old one halfway.
    EXPECT_EQ(second.events, std::vector<std::string>{"onCustomerFields"});
    interactor.sendCustomerFields(asked);
    runAll();
    // The answer moves only the new subscriber's run forward. It then halts at the clarification
    // step, since nobody answers that one here.
    EXPECT_EQ(first.events, std::vector<std::string>{"onCustomerFields"});
    EXPECT_EQ(second.events, (std::vector<std::string>{"onCustomerFields", "onPaymentCreated", "status", "status",
                                                       "onClarificationFields"}));
}

TEST_F(ProxyFixture, AFailureIsTerminalAndReachesTheSubscriberAfterTheCallback) {
    open(false);
    // There is no core run behind this proxy: it gets no cancel hook and an empty start function,
    // and the test makes the callbacks itself.
    auto proxy = std::make_shared<PayDelegateProxy>(guard(), nullptr);
    Recorder recorder;
    platform::Publisher<PayEvent, CoreError> publisher([&](const auto& subscriber) {
        proxy->attachSubscriberAndRun(subscriber, [] {});
    });
    auto subscription = publisher.subscribe([&](const PayEvent& event) { recorder.note(describe(event)); },
                                            [&](const CoreError& error) {
                                                recorder.note("failure");
                                                recorder.failure = error;
                                            });
    proxy->onPaymentCreated();
    proxy->onError(core::ErrorCode::NetworkTimeout, "timed out");
    // Not yet: the end of the flow waits for the core's callback to return.
    EXPECT_EQ(recorder.events, std::vector<std::string>{"onPaymentCreated"});
    // Both calls come after the failure and must be dropped. If either got through, the list below
    // would have a third entry or the failure would carry the later code.
    proxy->onStatusChanged(core::PaymentStatus::Success, std::make_shared<core::Payment>());
    proxy->onError(core::ErrorCode::Unknown, "again");
    rt.clock->runUntilIdle();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"onPaymentCreated", "failure"}));
    ASSERT_TRUE(recorder.failure.has_value());
    EXPECT_EQ(*recorder.failure, CoreError(CoreErrorCode::NetworkTimeout, "timed out"));
}

// A bank page that could not be fetched keeps the core's code and message, for the host, and is
// marked as the bank page's, for the customer's words.
TEST_F(ProxyFixture, ABankPagesFailureReachesTheUIAsTheBankPages) {
    open(false);
    struct Row {
        core::ErrorCode code;
        std::string message;
        CoreErrorCode expectedCode;
    };
    const std::vector<Row> rows{
        {core::ErrorCode::NetworkError, "The page answered with HTTP status 500", CoreErrorCode::NetworkError},
        {core::ErrorCode::NetworkIsNotAvailable, "Network is not available for http request",
         CoreErrorCode::NetworkIsNotAvailable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        // A failure ends a proxy's stream, so each row needs a new proxy and a new subscription.
        auto proxy = std::make_shared<PayDelegateProxy>(guard(), nullptr);
        std::optional<CoreError> failure;
        platform::Publisher<PayEvent, CoreError> publisher([&](const auto& subscriber) {
            proxy->attachSubscriberAndRun(subscriber, [] {});
        });
        auto subscription = publisher.subscribe([](const PayEvent&) {}, [&](const CoreError& error) { failure = error; });
        static_cast<core::PaymentStatusDelegate&>(*proxy).onThreeDSecurePageError(row.code, row.message);
        rt.clock->runUntilIdle();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, CoreError::bankPage(row.expectedCode, row.message));
        // Checked apart from the equality above, so the mark is proved whether or not comparing
        // two errors takes it into account.
        EXPECT_TRUE(failure->isBankPage());
    }
}

TEST_F(ProxyFixture, TheSessionOutlivesACallbackThatDropsIt) {
    open(false);
    init();
    // Ends the opening subscription and lets its work drain, so that from here on the weak pointer
    // tells about the payment alone.
    initSubscription.cancel();
    runAll();
    std::weak_ptr<core::TAZUCoreSession> weak = session;
    PayInteractorWrapper interactor(session);
    Recorder recorder;
    bool aliveAfterDrop = false;
    auto subscription = payThrough(interactor, recorder, [&](const PayEvent& event) {
        if (!std::holds_alternative<PayEvent::OnPaymentCreated>(event.value)) return;
        session.reset();
        // Read inside the delivery, just after the fixture gave up its own reference. If the
        // session is still alive here, something on the delivery path is holding it for the length
        // of the callback.
        aliveAfterDrop = !weak.expired();
    });
    runAll();
    EXPECT_TRUE(aliveAfterDrop);
    // That hold must be gone once the loop is idle. The wrapper is still in scope at this point,
    // so this also shows that it does not own the session.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"onCustomerFields", "onPaymentCreated"}));
}

TEST_F(ProxyFixture, AGoneSessionOrAForeignRequestFailsAtOnce) {
    // A request that is a PayRequest by type but was not made by PayRequestFactory, so the wrapper
    // cannot get its own request type out of it.
    struct ForeignRequest final : mobileSDK_UI::PayRequest {
        void fillCustomerFields(const std::vector<mobileSDK_UI::FieldValue>&) override {}
    };
    open(false);
    PayInteractorWrapper interactor(session);
    CardRemoveInteractorWrapper remover(session);
    Recorder foreign;
    auto f = interactor.execute(std::make_shared<ForeignRequest>())
                 .subscribe([&](const PayEvent& event) { foreign.note(describe(event)); },
                            [&](const CoreError& error) { foreign.failure = error; });
    // Checked without pumping the loop, so the error must arrive during subscribe itself. The
    // session is still open here, which leaves the request as the only reason to fail.
    EXPECT_EQ(foreign.failure, CoreError(CoreErrorCode::Unknown, "request is not PayRequestWrapper"));

    session.reset();
    rt.clock->runUntilIdle();
    PayRequestFactory factory;
    Recorder pay;
    auto p = interactor.execute(factory.createTokenizeSaleRequest("123", nullptr))
                 .subscribe([&](const PayEvent& event) { pay.note(describe(event)); },
                            [&](const CoreError& error) { pay.failure = error; });
    EXPECT_TRUE(pay.events.empty());
    EXPECT_EQ(pay.failure, CoreError(CoreErrorCode::Unknown, "pay interactor is not presented"));
    std::optional<CoreError> removal;
    // The error is the one for the absent session, even though the account passed in is null as
    // well.
    auto r = remover.remove(nullptr).subscribe([](bool) {}, [&](const CoreError& error) { removal = error; });
    EXPECT_EQ(removal, CoreError(CoreErrorCode::Unknown, "pay interactor is not presented"));
    // The others do nothing.
    interactor.sendCustomerFields({});
    interactor.sendClarificationFields({{"a", "b"}});
    // These calls have nothing to assert: with the session gone they must simply return.
    interactor.threeDSecureRedirectHandle("https://return");
}

TEST_F(ProxyFixture, CardRemovalStartsAtOnceAndReplaysItsAnswer) {
    open(false);
    init();
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(savedAccounts.empty());
    CardRemoveInteractorWrapper remover(session);
    // Unlike execute, remove starts its work at the call. The loop is pumped before anyone
    // subscribes, so the answer has to be stored for the late subscriber.
    auto publisher = remover.remove(savedAccounts.front());
    runAll();
    // Subscribed only after the answer: still one value, then the end.
    std::vector<bool> values;
    int finished = 0;
    std::optional<CoreError> failure;
    auto late = publisher.subscribe([&](bool removed) { values.push_back(removed); },
                                    [&](const CoreError& error) { failure = error; }, [&] { ++finished; });
    // Accepts either answer from the mock but exactly one of them: a value gives 1 + 0, a failure
    // 0 + 1. The stream then finishes after a value and not after a failure.
    EXPECT_EQ(values.size() + (failure ? 1 : 0), 1u);
    EXPECT_EQ(finished, failure ? 0 : 1);
}

TEST_F(ProxyFixture, NothingArrivesAfterACardRemovalIsCancelled) {
    open(false);
    init();
    ASSERT_FALSE(savedAccounts.empty());
    CardRemoveInteractorWrapper remover(session);
    auto publisher = remover.remove(savedAccounts.front());
    // One counter for values, failures and completion, so zero rules out all three.
    int deliveries = 0;
    auto subscription = publisher.subscribe([&](bool) { ++deliveries; }, [&](const CoreError&) { ++deliveries; },
                                            [&] { ++deliveries; });
    subscription.cancel();
    runAll();
    EXPECT_EQ(deliveries, 0);
    // The removal itself was stopped before the provider answered, so there is no answer to
    // replay to a later subscriber either.
    auto later = publisher.subscribe([&](bool) { ++deliveries; }, [&](const CoreError&) { ++deliveries; });
    runAll();
    EXPECT_EQ(deliveries, 0);
}

TEST_F(ProxyFixture, CardRemovalPassesFalseOnAsFalse) {
    open(false);
    // Both answers are tried, so a proxy that ignored its argument and reported a fixed result
    // would fail one of the rounds.
    for (const bool answer : {false, true}) {
        auto future = std::make_shared<ReplayFuture<bool>>(guard(), nullptr);
        CardRemoveDelegateProxy proxy;
        // The proxy's outcome goes into the future, which delivers it to subscribers. The start
        // function is empty because the callbacks are made by hand below.
        proxy.attachPromiseAndRun([future](auto outcome) { future->fulfil(std::move(outcome)); }, [] {});
        std::vector<bool> early;
        int finished = 0;
        auto subscription = future->publisher().subscribe([&](bool value) { early.push_back(value); }, nullptr,
                                                          [&] { ++finished; });
        proxy.onStartingRemove();
        proxy.onSuccess(answer);
        proxy.onSuccess(!answer);  // only the first answer counts
        proxy.onError(core::ErrorCode::Unknown, "late");
        EXPECT_TRUE(early.empty());  // delivered from the loop, after the callback
        rt.clock->runUntilIdle();
        // In the round for false, the later call passes true; the result {false} shows that it
        // neither replaced nor followed the first answer.
        EXPECT_EQ(early, std::vector<bool>{answer});
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(ProxyFixture, CardRemovalFailureCarriesTheConvertedCode) {
    open(false);
    auto future = std::make_shared<ReplayFuture<bool>>(guard(), nullptr);
    CardRemoveDelegateProxy proxy;
    proxy.attachPromiseAndRun([future](auto outcome) { future->fulfil(std::move(outcome)); }, [] {});
    proxy.onError(core::ErrorCode::ServerUnauthorized, "no");
    // The failure is settled before anyone subscribes, so this covers the replay of a failure, as
    // the late subscriber above may cover that of a value.
    rt.clock->runUntilIdle();
    std::optional<CoreError> failure;
    bool gotValue = false;
    auto subscription = future->publisher().subscribe([&](bool) { gotValue = true; },
                                                      [&](const CoreError& error) { failure = error; });
    EXPECT_FALSE(gotValue);
    EXPECT_EQ(failure, CoreError(CoreErrorCode::ServerUnauthorized, "no"));
}

}  // namespace
}  // namespace zelvoSDK

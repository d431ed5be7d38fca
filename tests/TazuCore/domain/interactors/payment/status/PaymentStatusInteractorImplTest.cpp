/*
 * Drives the payment status use case on virtual time and checks what it asks, reports, stores and
 * when. A scripted repository answers the status requests; the use case stores the payment,
 * reports a changed status and then acts on the flow by ending, polling on, or showing a bank page
 * or clarification form. A return address or sent fields resume polling through follow-up tasks.
 * Frictionless pages are the special case: polling goes on beside their fetch, and a notification
 * is due ten seconds later. Tests start a harness, advance its clock and compare recorded events,
 * times and calls.
 */
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractorImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/repository/threeds2/Threeds2RepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/data/source/network/Threeds2DataSourceImpl.h"
#include "TazuCore/network/NetworkError.h"
#include "TazuCore/network/Sleep.h"
#include "TazuCore/network/networkConfiguration/HttpClientConfiguration.h"
#include "TazuCore/network/networkConfiguration/SimpleNetworkClient.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/interactors/payment/status/PaymentStatusTestDoubles.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakePathMonitor.h"
#include "tests/support/LogCapture.h"

namespace tazu::core {
namespace {

using testing::makePayment;
using testing::statusAnswer;
using testing::withStatus;
using Events = std::vector<std::string>;
using Times = std::vector<std::int64_t>;
using Answers = std::vector<Response<StatusResponse>>;

// Both addresses carry a query on purpose: a loaded address is compared only up to the query, so
// tests can return with a different one.
const std::string kReturnUrl = "https://shop.example/return?order=7";
const std::string kTermUrl = "https://shop.example/term?id=1";

// The defaults describe a card payment that is asked about at once and has a return address.
// Passing a null holder and passing a holder without an address are separate inputs, and the
// challenge test tries both.
std::shared_ptr<const PaymentStatusRequest> statusRequest(
    PaymentStatusDelayType delayType = PaymentStatusDelayType::After,
    std::shared_ptr<const AcsReturnUrl> acsReturnUrl = std::make_shared<const AcsReturnUrl>(kReturnUrl),
    std::optional<std::string> paymentMethodCode = std::nullopt, bool isApsPage = false) {
    return std::make_shared<const PaymentStatusRequest>(delayType, std::move(acsReturnUrl),
                                                        std::move(paymentMethodCode), isApsPage);
}

std::shared_ptr<const Threeds2Iframe> iframe() {
    Threeds2Iframe::Params params;
    params.put("threeDSMethodData", "abc");
    return std::make_shared<const Threeds2Iframe>("https://acs.example/method", params);
}

// Page data with an iframe and no redirect is what makes this the frictionless step. The status is
// the same as for a challenge, so the page data, not the status, tells the two apart.
PaymentFields frictionless(bool cascading = false) {
    PaymentFields fields = withStatus(PaymentStatus::Awaiting3dsResult);
    fields.threeds2 = std::make_shared<const Threeds2>(iframe());
    fields.cascadingWithRedirect = cascading;
    return fields;
}

// A redirect makes the step a challenge even when an iframe comes with it, which withIframe is
// there to produce. The own return address is the fallback used when the request brings none.
PaymentFields challenge(std::optional<std::string> ownReturnUrl = std::nullopt, bool withIframe = false) {
    PaymentFields fields = withStatus(PaymentStatus::Awaiting3dsResult);
    Threeds2Redirect::Params params;
    params.put("creq", "xyz");
    fields.threeds2 = std::make_shared<const Threeds2>(
        withIframe ? iframe() : nullptr, Threeds2Redirect("https://acs.example/challenge", params, ownReturnUrl));
    return fields;
}

Acs fullAcs() { return Acs("pareq-1", "https://acs.example/v1", "md-1", kTermUrl); }

// Takes the ACS data as a parameter so that tests can blank one value or repeat the term address
// with other data. The cascading flag decides whether a repeated term address counts as a new
// page.
PaymentFields versionOne(Acs acs = fullAcs(), bool cascading = false) {
    PaymentFields fields = withStatus(PaymentStatus::Awaiting3dsResult);
    fields.acs = std::make_shared<const Acs>(std::move(acs));
    fields.cascadingWithRedirect = cascading;
    return fields;
}

// An absent list and an empty list lead to different results: the first is reported as an illegal
// state, the second as a clarification with nothing to fill in.
PaymentFields clarificationWith(std::optional<Payment::ClarificationFields> clarificationFields) {
    PaymentFields fields = withStatus(PaymentStatus::AwaitingClarification);
    fields.clarificationFields = std::move(clarificationFields);
    return fields;
}

// Also used for the try-again status, as the message travels in the same field. A missing message
// reaches the delegate as null.
PaymentFields declined(PaymentStatus status, std::optional<std::string> message) {
    PaymentFields fields = withStatus(status);
    fields.paymentMassage = std::move(message);
    return fields;
}

// One status use case over scripted repositories, on virtual time. Follow-up steps run the way
// the pay use case runs them: as tasks of a scope on main whose failures are collected.
struct Harness {
    testing::VirtualRuntime rt;
    // A reference into rt, and the fakes below are built from it, so rt has to remain the first
    // member.
    FakeClock& clock = *rt.clock;
    std::shared_ptr<testing::ScriptedStatusRepository> statuses =
        std::make_shared<testing::ScriptedStatusRepository>(clock);
    std::shared_ptr<testing::PageRepository> pages = std::make_shared<testing::PageRepository>(clock);
    std::shared_ptr<testing::RecordingClarificationRepository> clarification =
        std::make_shared<testing::RecordingClarificationRepository>();
    std::shared_ptr<testing::RecordingProcessRepository> process =
        std::make_shared<testing::RecordingProcessRepository>(clock);
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    // The page fake is passed twice because it stands for both page sources, version 1 and version
    // 2. Its call texts begin with acs or threeds2, which tells them apart.
    std::shared_ptr<PaymentStatusInteractorImpl> interactor = std::make_shared<PaymentStatusInteractorImpl>(
        rt.runtime.background, rt.runtime.main, rt.clock, PaymentStatusInteractorImpl::kDefaultPollInterval, statuses,
        pages, pages, clarification, session, process);
    std::shared_ptr<testing::RecordingDelegate> delegate = std::make_shared<testing::RecordingDelegate>(clock);
    std::vector<ThrowablePtr> followUpFailures;
    // The failure handler captures this harness, so the harness must stay in place while tasks
    // run. A failure thrown out of a follow-up step lands in followUpFailures instead of reaching
    // the delegate.
    std::shared_ptr<TaskScope> followUps =
        TaskScope::create(rt.runtime.main, [this](const ThrowablePtr& failure) { followUpFailures.push_back(failure); });

    // Without answers the repository keeps its own default, which the tests see as PROCESSING.
    // With a script, the last answer is repeated once the others are used up, so a single answer
    // can serve a long run of polling.
    explicit Harness(Answers answers = {}) {
        if (!answers.empty()) statuses->script(std::move(answers));
    }

    // Cancels first and then runs the clock to idle, so that cancelled tasks can unwind while the
    // members they refer to still exist.
    ~Harness() {
        interactor->cancel();
        followUps->cancel();
        clock.runUntilIdle();
    }

    // Runs what is due now without moving the time, so with AFTER the first request is made at the
    // current moment. Latencies, failures and scripts therefore have to be set before this call.
    void start(std::shared_ptr<const PaymentStatusRequest> request = statusRequest()) {
        interactor->execute(std::move(request), delegate);
        clock.runUntilIdle();
    }
    // Launched as a task because the handler is a coroutine. The address is captured by value,
    // since the task may outlive the parameter.
    void redirect(std::string url) {
        followUps->launch([this, url] { return interactor->threeDSecureRedirectHandle(url); });
        clock.runUntilIdle();
    }
    void sendClarification(std::string name, std::string value) {
        PaymentStatusInteractor::ClarificationFieldValues values{
            std::make_shared<const ClarificationFieldValue>(std::move(name), std::move(value))};
        followUps->launch([this, values] { return interactor->sendClarificationFields(values); });
        clock.runUntilIdle();
    }
    // Resumes polling without a page or a clarification, which is how a test separates a resumed
    // poll from a new run.
    void resume() {
        followUps->launch([this] { return interactor->checkStatus(); });
        clock.runUntilIdle();
    }
};

TEST(PaymentStatusInteractorImpl, PollsAtThePaceOfTheDelayType) {
    struct Row {
        std::string what;
        PaymentStatusDelayType delayType;
        std::int64_t latency;
        bool isApsPage;
        Times expectedCalls;
    };
    // The pause is 2000 ms and starts when an answer arrives. With a latency of 500, AFTER asks at
    // 0, is answered at 500 and asks again at 2500 and 5000. BEFORE waits first, asks at 2000, is
    // answered at 2500 and asks again at 4500; its next request would be at 7000, past the end of
    // the test.
    const std::vector<Row> rows{
        {"AFTER: first request at once", PaymentStatusDelayType::After, 0, false, {0, 2000, 4000, 6000}},
        {"BEFORE: the pause comes first", PaymentStatusDelayType::Before, 0, false, {2000, 4000, 6000}},
        {"AFTER: the pause follows each answer", PaymentStatusDelayType::After, 500, false, {0, 2500, 5000}},
        {"BEFORE: the pause follows each answer", PaymentStatusDelayType::Before, 500, false, {2000, 4500}},
        {"alternative method's page", PaymentStatusDelayType::After, 0, true, {0, 2000, 4000, 6000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h;
        h.statuses->latency = row.latency;
        const std::optional<std::string> code = row.isApsPage ? std::optional<std::string>("alipay") : std::nullopt;
        h.start(statusRequest(row.delayType, nullptr, code, row.isApsPage));
        h.clock.advance(6000);
        EXPECT_EQ(h.statuses->callTimes(), row.expectedCalls);
        // The method type is 1 on an alternative method's page and absent otherwise. It goes out
        // together with the method code, and the loop below checks every request, not just the
        // first.
        const std::optional<std::int32_t> type = row.isApsPage ? std::optional<std::int32_t>(1) : std::nullopt;
        for (const auto& call : h.statuses->calls) {
            EXPECT_EQ(call.paymentMethodCode, code);
            EXPECT_EQ(call.paymentMethodType, type);
        }
    }
}

// Polling resumed after a bank page or a clarification keeps the pace of its request; with
// AFTER a finished loop still sits out its last pause, which the resumed polling replaces.
TEST(PaymentStatusInteractorImpl, ResumedPollingKeepsThePaceOfItsDelayType) {
    const PaymentFields clarification =
        clarificationWith(Payment::ClarificationFields{ClarificationField::fromName("code")});
    struct Row {
        std::string what;
        PaymentStatusDelayType delayType;
        PaymentFields stop;
        std::int64_t resumeAt;
        Times expectedCalls;
    };
    // With AFTER a resumed poll asks at once: a return at 1000 gives 1000 and then 3000, and the
    // old loop's request at 2000 must not appear. With BEFORE the pause is kept, so a return at
    // 2100 leads to a request at 4100.
    const std::vector<Row> rows{
        {"AFTER, back from a challenge page", PaymentStatusDelayType::After, challenge(), 2100, {0, 2100, 4100}},
        {"AFTER, back during the last pause", PaymentStatusDelayType::After, challenge(), 1000, {0, 1000, 3000}},
        {"BEFORE, back from a challenge page", PaymentStatusDelayType::Before, challenge(), 2100, {2000, 4100}},
        {"AFTER, clarification sent", PaymentStatusDelayType::After, clarification, 2100, {0, 2100, 4100}},
        {"BEFORE, clarification sent", PaymentStatusDelayType::Before, clarification, 2100, {2000, 4100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(row.stop), statusAnswer(withStatus(PaymentStatus::Processing))});
        h.start(statusRequest(row.delayType));
        h.clock.advance(row.resumeAt);
        // The row's stopping payment tells which step the customer has to finish: clarification
        // fields are sent, while a challenge is left through its return address.
        if (row.stop.clarificationFields) {
            h.sendClarification("code", "42");
        } else {
            h.redirect(kReturnUrl);
        }
        // Brings each row to 4100 ms in total whatever its resume time, so the expected lists can
        // be compared directly.
        h.clock.advance(4100 - row.resumeAt);
        EXPECT_EQ(h.statuses->callTimes(), row.expectedCalls);
        EXPECT_TRUE(h.followUpFailures.empty());
    }
}

// The unknown status at 0 is stored but not reported, and the second PROCESSING at 4000 is silent
// because nothing changed. Success gives two events at 8000: the change of status first, then the
// outcome.
TEST(PaymentStatusInteractorImpl, ReportsEachChangeOfStatusOnceAndStoresEveryPayment) {
    PaymentFields unknown;
    unknown.serverStatusName = "mystery";
    Harness h({statusAnswer(unknown), statusAnswer(withStatus(PaymentStatus::Processing)),
               statusAnswer(withStatus(PaymentStatus::Processing)),
               statusAnswer(withStatus(PaymentStatus::AwaitingRedirectResult)),
               statusAnswer(withStatus(PaymentStatus::Success))});
    h.start();
    // Goes 12 seconds past the outcome, so a request made after success would show up in the list
    // of calls.
    h.clock.advance(20'000);
    EXPECT_EQ(h.delegate->events,
              (Events{"status PROCESSING", "status AWAITING_REDIRECT_RESULT", "status SUCCESS", "success"}));
    EXPECT_EQ(h.delegate->times, (Times{2000, 6000, 8000, 8000}));
    EXPECT_EQ(h.statuses->callTimes(), (Times{0, 2000, 4000, 6000, 8000}));
    ASSERT_NE(h.session->getPayment(), nullptr);
    EXPECT_EQ(h.session->getPayment()->status, PaymentStatus::Success);
}

// The last reported status survives a resume but not a new run. The harness polls PROCESSING
// throughout: the resume at 3000 adds no event, whereas the second start reports the same status
// again at once.
TEST(PaymentStatusInteractorImpl, ANewRunReportsTheStatusAgainAResumedPollDoesNot) {
    Harness h;
    h.start();
    h.clock.advance(3000);
    h.resume();
    h.clock.advance(3000);
    EXPECT_EQ(h.delegate->events, Events{"status PROCESSING"});
    h.start();
    EXPECT_EQ(h.delegate->events, (Events{"status PROCESSING", "status PROCESSING"}));
}

TEST(PaymentStatusInteractorImpl, ActsOnEveryFlow) {
    // Status and flow disagree on purpose: the status says processing while the flow says success,
    // and the run must end.
    PaymentFields processingButSucceeded = withStatus(PaymentStatus::Processing);
    processingButSucceeded.paymentFlow = PaymentFlow::Success;
    const Payment::ClarificationFields twoFields{ClarificationField::fromName("code"),
                                                 ClarificationField::fromName("birth_date")};
    struct Row {
        std::string what;
        PaymentFields fields;
        bool isApsPage;
        Events expected;
        bool goesOn;
    };
    // On a method's own page, try again, clarification, challenge and version 1 all end polling
    // with nothing but the status reported, because the customer is not guided by this flow there.
    // A frictionless step on such a page keeps polling and fetches nothing. For cards, a 3-D
    // Secure status without page data is simply polled further.
    const std::vector<Row> rows{
        {"success", withStatus(PaymentStatus::Success), false, {"status SUCCESS", "success"}, false},
        {"the flow, not the status, decides", processingButSucceeded, false, {"status PROCESSING", "success"}, false},
        {"decline", declined(PaymentStatus::Decline, "Insufficient funds"), false,
         {"status DECLINE", "decline Insufficient funds"}, false},
        {"fail", declined(PaymentStatus::Canceled, std::nullopt), false, {"status CANCELED", "decline null"}, false},
        {"try again", declined(PaymentStatus::AwaitingCustomer, "Use another card"), false,
         {"status AWAITING_CUSTOMER", "try again Use another card"}, false},
        {"try again on a method's page", declined(PaymentStatus::AwaitingCustomer, "Use another card"), true,
         {"status AWAITING_CUSTOMER"}, false},
        {"processing", withStatus(PaymentStatus::Processing), false, {"status PROCESSING"}, true},
        {"no status, no flow", PaymentFields{}, false, {}, true},
        {"clarification", clarificationWith(twoFields), false,
         {"status AWAITING_CLARIFICATION", "clarification [code,birth_date]"}, false},
        {"clarification with an empty list", clarificationWith(Payment::ClarificationFields{}), false,
         {"status AWAITING_CLARIFICATION", "clarification []"}, false},
        {"clarification without fields", clarificationWith(std::nullopt), false,
         {"status AWAITING_CLARIFICATION", "error ILLEGAL_STATE Clarification status without clarification fields"},
         false},
        {"clarification on a method's page", clarificationWith(twoFields), true, {"status AWAITING_CLARIFICATION"},
         false},
        {"3-D Secure without page data", withStatus(PaymentStatus::Awaiting3dsResult), false,
         {"status AWAITING_3DS_RESULT"}, true},
        {"challenge on a method's page", challenge(), true, {"status AWAITING_3DS_RESULT"}, false},
        {"version 1 on a method's page", versionOne(), true, {"status AWAITING_3DS_RESULT"}, false},
        {"frictionless on a method's page", frictionless(), true, {"status AWAITING_3DS_RESULT"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(row.fields)});
        h.start(statusRequest(PaymentStatusDelayType::After, std::make_shared<const AcsReturnUrl>(kReturnUrl),
                              std::nullopt, row.isApsPage));
        h.clock.advance(10'000);
        EXPECT_EQ(h.delegate->events, row.expected);
        // A flow that goes on is asked at 0, 2000, 4000, 6000, 8000 and 10000, which makes six
        // requests; one that stops has made only the first.
        EXPECT_EQ(h.statuses->calls.size(), row.goesOn ? 6u : 1u);
        EXPECT_TRUE(h.pages->calls.empty());
        EXPECT_TRUE(h.process->callTimes.empty());
        // The payment is stored in each row, even where the flow ends in an error such as a
        // clarification without fields.
        ASSERT_NE(h.session->getPayment(), nullptr);
        EXPECT_EQ(h.session->getPayment()->status, row.fields.status);
    }
}

// At 4 seconds there have been three requests that all brought the same frictionless page, yet
// only one fetch and one hand-over. By 44 seconds there are 44 / 2 + 1 = 23 requests and still a
// single notification, made at 10 seconds. The page is reported with null as its return address.
TEST(PaymentStatusInteractorImpl, FrictionlessPageKeepsPollingAndNotifiesTenSecondsLater) {
    Harness h({statusAnswer(frictionless(true))});
    h.start();
    h.clock.advance(4000);
    const Events shown{"status AWAITING_3DS_RESULT",
                       "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page> cascading"};
    EXPECT_EQ(h.delegate->events, shown);
    EXPECT_EQ(h.pages->calls, Events{"threeds2 https://acs.example/method threeDSMethodData=abc"});
    EXPECT_EQ(h.statuses->calls.size(), 3u);
    EXPECT_TRUE(h.process->callTimes.empty());

    h.clock.advance(40'000);
    EXPECT_EQ(h.process->callTimes, Times{10'000});
    EXPECT_EQ(h.delegate->events, shown);  // the same page is never prepared twice
    EXPECT_EQ(h.pages->calls.size(), 1u);
    EXPECT_EQ(h.statuses->calls.size(), 23u);
}

// The bank gives the frictionless page 10 s: the notification never waits for the page's fetch
// beyond that. A page handed on in time still has its 10 s; a fetch still out when the
// notification leaves is withdrawn, so one step never notifies twice.
TEST(PaymentStatusInteractorImpl, TheNotificationLeavesTenSecondsAfterTheFrictionlessStepWhateverItsFetchDoes) {
    // Shaped like a failed exchange of the form client, so the use case receives the kind of error
    // it would get for a connection that closed without an answer.
    const auto closed = failedExchangeError(
        HttpFailure{HttpFailureKind::TransferFailed, "Server returned nothing (no headers, no data)", std::nullopt},
        NetworkFailureClass::Network, "/method");
    const std::string handedOn = "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page>";
    struct Row {
        std::string what;
        std::int64_t fetchTakes;
        bool fails;
        Events expected;
        Times expectedTimes;
        // The step begins at 2000, so the notification is due at 12000. A page handed on after a
        // fetch of 3000, at 5000, moves it to 15000; a fetch that fails at that same moment does
        // not move it.
        Times expectedNotifications;
    };
    // The frictionless page comes with the second status answer, at 2 s.
    const std::vector<Row> rows{
        {"the fetch never ends", 100'000'000, false, {"status PROCESSING", "status AWAITING_3DS_RESULT"}, {0, 2000},
         {12'000}},
        {"the fetch ends after the notification", 20'000, false, {"status PROCESSING", "status AWAITING_3DS_RESULT"},
         {0, 2000}, {12'000}},
        {"the page is handed on at 5 s", 3000, false, {"status PROCESSING", "status AWAITING_3DS_RESULT", handedOn},
         {0, 2000, 5000}, {15'000}},
        {"the fetch fails at 5 s", 3000, true, {"status PROCESSING", "status AWAITING_3DS_RESULT"}, {0, 2000},
         {12'000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(withStatus(PaymentStatus::Processing)), statusAnswer(frictionless())});
        // Applies to the page's fetch only. The status repository has its own latency, so slow
        // pages can be combined with prompt status answers.
        h.pages->latencies = {row.fetchTakes};
        if (row.fails) h.pages->failure = closed;
        h.start();
        h.clock.advance(60'000);
        EXPECT_EQ(h.delegate->events, row.expected);
        EXPECT_EQ(h.delegate->times, row.expectedTimes);
        EXPECT_EQ(h.process->callTimes, row.expectedNotifications);
        // The later answers bring the same frictionless page again, and neither a slow nor a
        // failed fetch may be repeated because of that.
        EXPECT_EQ(h.pages->calls.size(), 1u);
        EXPECT_EQ(h.statuses->calls.size(), 31u);  // polling never waited for the page
        EXPECT_TRUE(h.followUpFailures.empty());
    }
}

// A notification that has been scheduled for 10 seconds must not leave once the flow has moved
// past its step. The answers come at 0, 2000 and 4000, so what withdraws it happens at 4 seconds,
// six seconds before it is due.
TEST(PaymentStatusInteractorImpl, NotificationIsWithdrawnByWhatComesFirst) {
    const auto nothing = [](Harness&) {};
    struct Row {
        std::string what;
        Answers answers;
        std::function<void(Harness&)> atFourSeconds;
        Times expectedNotifications;
    };
    // A new step starts its own ten seconds: 4000 + 10000 = 14000, both for a new page and for a
    // new run. The answer without page data between two equal frictionless pages is needed, since
    // a page that is merely repeated does not count as new.
    const std::vector<Row> rows{
        {"nothing", {statusAnswer(frictionless())}, nothing, {10'000}},
        {"success",
         {statusAnswer(frictionless()), statusAnswer(frictionless()), statusAnswer(withStatus(PaymentStatus::Success))},
         nothing,
         {}},
        {"decline",
         {statusAnswer(frictionless()), statusAnswer(frictionless()), statusAnswer(withStatus(PaymentStatus::Decline))},
         nothing,
         {}},
        {"try again",
         {statusAnswer(frictionless()), statusAnswer(frictionless()),
          statusAnswer(withStatus(PaymentStatus::AwaitingCustomer))},
         nothing,
         {}},
        {"challenge page",
         {statusAnswer(frictionless()), statusAnswer(frictionless()), statusAnswer(challenge(std::nullopt, true))},
         nothing,
         {}},
        {"a new frictionless page",
         {statusAnswer(frictionless()), statusAnswer(withStatus(PaymentStatus::Awaiting3dsResult)),
          statusAnswer(frictionless())},
         nothing,
         {14'000}},
        {"cancel", {statusAnswer(frictionless())}, [](Harness& h) { h.interactor->cancel(); }, {}},
        {"a new run", {statusAnswer(frictionless())}, [](Harness& h) { h.start(); }, {14'000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        h.start();
        h.clock.advance(4000);
        // Runs after the third answer has been handled, so cancelling or restarting meets a
        // notification that is already pending.
        row.atFourSeconds(h);
        h.clock.advance(30'000);
        EXPECT_EQ(h.process->callTimes, row.expectedNotifications);
    }
}

// The frictionless page runs without the customer: when the form post to it fails, as the
// page client reports a failed exchange, nothing is reported, polling goes on, the notification
// leaves 10 s after the step, and the flow ends with the provider's outcome. A challenge
// page, which the customer acts on, still ends polling with the failure, told as the page's.
TEST(PaymentStatusInteractorImpl, AFrictionlessPageThatCannotBeFetchedLeavesTheFlowToTheProvider) {
    // The code is what the delegate and the log are expected to show for the error. It depends on
    // the failure class and not on the kind of failure: a refused connection gives NETWORK_ERROR
    // or NETWORK_IS_NOT_AVAILABLE according to that class.
    struct Failure {
        std::string what;
        ResponseError error;
        std::string code;
    };
    const auto exchange = [](HttpFailureKind kind, std::string message, NetworkFailureClass failureClass) {
        return failedExchangeError(HttpFailure{kind, std::move(message), std::nullopt}, failureClass, "/method");
    };
    const std::vector<Failure> failures{
        {"connection refused",
         exchange(HttpFailureKind::ConnectFailed, "Couldn't connect to server", NetworkFailureClass::Network),
         "NETWORK_ERROR"},
        {"connection closed without an answer",
         exchange(HttpFailureKind::TransferFailed, "Server returned nothing (no headers, no data)",
                  NetworkFailureClass::Network),
         "NETWORK_ERROR"},
        {"TLS handshake failed", exchange(HttpFailureKind::TlsFailed, "SSL connect error", NetworkFailureClass::Network),
         "NETWORK_ERROR"},
        {"no network after the retries",
         exchange(HttpFailureKind::ConnectFailed, "Couldn't connect to server", NetworkFailureClass::NetworkIsNotAvailable),
         "NETWORK_IS_NOT_AVAILABLE"},
        {"answered with an error status",
         exchange(HttpFailureKind::ErrorStatus, "The page answered with HTTP status 500", NetworkFailureClass::Network),
         "NETWORK_ERROR"},
    };
    // The flow has to end the same way as if the page had been fetched, so an outcome lists only
    // the events that follow the 3-D Secure status.
    struct Outcome {
        std::string what;
        PaymentFields fields;
        Events events;
    };
    const std::vector<Outcome> outcomes{
        {"success", withStatus(PaymentStatus::Success), {"status SUCCESS", "success"}},
        {"decline", declined(PaymentStatus::Decline, "Insufficient funds"), {"status DECLINE", "decline Insufficient funds"}},
    };
    for (const auto& failure : failures) {
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(failure.what + ", then " + outcome.what);
            // The provider decides at the seventh request, after the notification.
            Answers answers(6, statusAnswer(frictionless()));
            // Six frictionless answers cover 0 to 10000, so the outcome is read at 12000, two
            // seconds after the notification has left.
            answers.push_back(statusAnswer(outcome.fields));
            Harness h(answers);
            h.pages->failure = failure.error;
            // Has to exist before the run starts, because the page fails during the start itself.
            tazu::test::LogCapture log;
            h.start();
            h.clock.advance(60'000);

            Events expected{"status AWAITING_3DS_RESULT"};
            expected.insert(expected.end(), outcome.events.begin(), outcome.events.end());
            EXPECT_EQ(h.delegate->events, expected);
            EXPECT_EQ(h.statuses->callTimes(), (Times{0, 2000, 4000, 6000, 8000, 10'000, 12'000}));
            // The fetch fails at 0 without delay, so the ten seconds are counted from the step,
            // which also began at 0.
            EXPECT_EQ(h.process->callTimes, Times{PaymentStatusInteractorImpl::kNotifyDelay});
            EXPECT_EQ(h.pages->calls.size(), 1u);
            // Said once, without the page's address or its form data.
            EXPECT_EQ(log.messages("PaymentStatusInteractor"),
                      Events{"Frictionless 3-D Secure page not fetched (" + failure.code + "); polling goes on"});
        }

        SCOPED_TRACE(failure.what + ", challenge page");
        // The same errors, now on a page the customer has to act on: the flow cannot go on without
        // it, so the failure is reported as a page error, polling ends after one request and no
        // notification is scheduled.
        Harness h({statusAnswer(challenge())});
        h.pages->failure = failure.error;
        h.start();
        h.clock.advance(60'000);
        EXPECT_EQ(h.delegate->events, (Events{"status AWAITING_3DS_RESULT", "page error " + failure.code + " " +
                                                                              failure.error.exception()->errorText()}));
        EXPECT_EQ(h.statuses->calls.size(), 1u);
        EXPECT_TRUE(h.process->callTimes.empty());
    }
}

// The customer waits for the provider's answer, never for the frictionless page: status requests
// keep their pace while its fetch is out, and an outcome that comes first ends the flow; the page
// never follows it, nor does its notification.
TEST(PaymentStatusInteractorImpl, PollingGoesOnWhileTheFrictionlessPageIsFetched) {
    struct Row {
        std::string what;
        std::int64_t fetchTakes;
        PaymentFields outcome;
        Events expected;
        Times expectedTimes;
        Times expectedNotifications;
    };
    // The first three answers are read at 0, 2000 and 4000 and the outcome at 6000. A fetch of
    // 3000 hands the page on in time and sets the notification for 13000. Success at 6000
    // withdraws it, while PROCESSING is no outcome and lets it leave.
    const std::vector<Row> rows{
        {"the fetch hangs, then success", 20'000, withStatus(PaymentStatus::Success),
         {"status AWAITING_3DS_RESULT", "status SUCCESS", "success"}, {0, 6000, 6000}, {}},
        {"the fetch hangs, then decline", 20'000, declined(PaymentStatus::Decline, "Insufficient funds"),
         {"status AWAITING_3DS_RESULT", "status DECLINE", "decline Insufficient funds"}, {0, 6000, 6000}, {}},
        {"the page comes while polling goes on", 3000, withStatus(PaymentStatus::Success),
         {"status AWAITING_3DS_RESULT", "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page>",
          "status SUCCESS", "success"},
         {0, 3000, 6000, 6000}, {}},
        {"the page comes, the provider decides later", 3000, withStatus(PaymentStatus::Processing),
         {"status AWAITING_3DS_RESULT", "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page>",
          "status PROCESSING"},
         {0, 3000, 6000}, {13'000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Answers answers(3, statusAnswer(frictionless()));
        answers.push_back(statusAnswer(row.outcome));
        Harness h(answers);
        h.pages->latencies = {row.fetchTakes};
        h.start();
        h.clock.advance(60'000);
        EXPECT_EQ(h.delegate->events, row.expected);
        EXPECT_EQ(h.delegate->times, row.expectedTimes);
        if (row.outcome.status == PaymentStatus::Processing) {
            EXPECT_EQ(h.statuses->calls.size(), 31u);  // every 2 s up to 60 s
        } else {
            EXPECT_EQ(h.statuses->callTimes(), (Times{0, 2000, 4000, 6000}));
            // With no sleeper left, the poll pause, the hanging fetch and the pending notification
            // have all been ended by the outcome.
            EXPECT_EQ(h.clock.sleeperCount(), 0u);
        }
        EXPECT_EQ(h.pages->calls.size(), 1u);
        EXPECT_EQ(h.process->callTimes, row.expectedNotifications);
    }
}

// Whatever polling meets after a frictionless page withdraws its unfinished fetch: the page,
// fetched later, is never handed on after it. The step's notification, which counts from the
// step, still leaves unless a challenge page, a new frictionless page (with its own), cancel()
// or a new run came first.
TEST(PaymentStatusInteractorImpl, AFrictionlessPageFetchedAfterWhatCameNextIsDropped) {
    // A general error without a message of its own, so the text the delegate reports is taken from
    // the exception.
    const auto networkDown = ResponseError::general(std::make_shared<NetworkIsNotAvailableException>());
    const auto nothing = [](Harness&) {};
    struct Row {
        std::string what;
        Answers answers;
        std::function<void(Harness&)> atOneSecond;
        Events expected;
        Times expectedNotifications;
    };
    // The first page would arrive at 5000, but the next step comes at 2000 and drops it. A version
    // 1 page, a clarification or a failed request leaves the notification at 10000. In the row
    // with a new frictionless page, that page comes at 4000, is fetched without delay and is the
    // only one handed on, with its notification at 14000.
    const std::vector<Row> rows{
        {"a challenge page",
         {statusAnswer(frictionless()), statusAnswer(challenge())},
         nothing,
         {"status AWAITING_3DS_RESULT",
          "3ds THREE_DS_2_CHALLENGE https://acs.example/challenge -> " + kReturnUrl + " <bank page>"},
         {}},
        {"a version 1 page",
         {statusAnswer(frictionless()), statusAnswer(versionOne())},
         nothing,
         {"status AWAITING_3DS_RESULT", "3ds THREE_DS_1 https://acs.example/v1 -> " + kTermUrl + " <bank page>"},
         {10'000}},
        {"a clarification",
         {statusAnswer(frictionless()),
          statusAnswer(clarificationWith(Payment::ClarificationFields{ClarificationField::fromName("code")}))},
         nothing,
         {"status AWAITING_3DS_RESULT", "status AWAITING_CLARIFICATION", "clarification [code]"},
         {10'000}},
        {"a failed status request",
         {statusAnswer(frictionless()), Response<StatusResponse>(networkDown)},
         nothing,
         {"status AWAITING_3DS_RESULT", "error NETWORK_IS_NOT_AVAILABLE Network is not available for http request"},
         {10'000}},
        {"a new frictionless page",
         {statusAnswer(frictionless()), statusAnswer(withStatus(PaymentStatus::Awaiting3dsResult)),
          statusAnswer(frictionless())},
         nothing,
         {"status AWAITING_3DS_RESULT", "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page>"},
         {14'000}},
        {"cancel", {statusAnswer(frictionless())}, [](Harness& h) { h.interactor->cancel(); },
         {"status AWAITING_3DS_RESULT"}, {}},
        {"a new run",
         {statusAnswer(frictionless())},
         [](Harness& h) {
             // Replaces the script before the new run starts; otherwise that run would read the
             // frictionless answer again and show a page of its own.
             h.statuses->script({statusAnswer(withStatus(PaymentStatus::Processing))});
             h.start();
         },
         {"status AWAITING_3DS_RESULT", "status PROCESSING"},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        // The first page's fetch answers late, after the next two status answers.
        h.pages->latencies = {5000};
        h.start();
        h.clock.advance(1000);
        // One second is before the second status request, so cancelling or restarting happens
        // while the first page is still being fetched.
        row.atOneSecond(h);
        h.clock.advance(60'000);
        EXPECT_EQ(h.delegate->events, row.expected);
        EXPECT_EQ(h.process->callTimes, row.expectedNotifications);
        EXPECT_TRUE(h.followUpFailures.empty());
    }
}

// A version-1 page or a clarification after the frictionless step leaves the step's notification
// to go on, 10 s after the page was handed on. Whenever it is answered (before the customer is
// done, while resumed polling goes on, or after the customer was done before it left), the
// customer's step keeps its end: the page's return or the sent fields resume polling, and the
// flow ends with the provider's outcome.
TEST(PaymentStatusInteractorImpl, ACustomersStepAfterTheFrictionlessOneEndsWithTheProvidersOutcome) {
    // These events open every combination, because the frictionless page is fetched without delay
    // and handed on at 0.
    const Events handedOn{"status AWAITING_3DS_RESULT",
                          "3ds THREE_DS_2_FRICTIONLESS https://acs.example/method -> null <bank page>"};
    struct Step {
        std::string what;
        PaymentFields fields;
        Events shown;
        std::function<void(Harness&)> customerIsDone;
        Events done;
    };
    // Each step pairs the payment that asks for the customer with the action that finishes it.
    // Only the return from a page adds an event of its own; sending the fields shows no more than
    // the polling that follows. The version 1 page brings no status event either, as its status
    // equals the frictionless one.
    const std::vector<Step> steps{
        {"a version-1 page", versionOne(), {"3ds THREE_DS_1 https://acs.example/v1 -> " + kTermUrl + " <bank page>"},
         [](Harness& h) { h.redirect("https://shop.example/term?PaRes=ok"); }, {"redirect complete"}},
        {"a clarification", clarificationWith(Payment::ClarificationFields{ClarificationField::fromName("code")}),
         {"status AWAITING_CLARIFICATION", "clarification [code]"},
         [](Harness& h) { h.sendClarification("code", "42"); }, {}},
    };
    // Two times decide the overlap: how long the notification's answer takes and when the customer
    // is done. With 10000 and 15000, the notification leaves at 10000, polling resumes at 15000
    // and the answer arrives at 20000, in the middle of it.
    struct Timing {
        std::string what;
        std::int64_t answerTakes;
        std::int64_t customerIsDoneAt;
    };
    // The step's page is handed on at once, so the notification leaves at 10 s.
    const std::vector<Timing> timings{
        {"answered before the customer is done", 0, 20'000},
        {"answered while resumed polling goes on", 10'000, 15'000},
        {"leaving after the customer was done", 0, 5000},
    };
    for (const auto& step : steps) {
        for (const auto& timing : timings) {
            SCOPED_TRACE(step.what + ", notification " + timing.what);
            // The provider decides at the tenth request after the customer's step, after the
            // notification's answer.
            Answers answers{statusAnswer(frictionless()), statusAnswer(step.fields)};
            for (int processing = 0; processing < 10; ++processing) {
                answers.push_back(statusAnswer(withStatus(PaymentStatus::Processing)));
            }
            // Polling resumes at once when the customer is done, reads PROCESSING ten times and
            // meets success 20 seconds later. A customer who is done at 5000 thus gets the outcome
            // at 25000, well after the notification at 10000.
            answers.push_back(statusAnswer(withStatus(PaymentStatus::Success)));
            Harness h(answers);
            h.process->latency = timing.answerTakes;
            h.start();
            h.clock.advance(timing.customerIsDoneAt);
            step.customerIsDone(h);
            h.clock.advance(60'000);

            Events expected = handedOn;
            expected.insert(expected.end(), step.shown.begin(), step.shown.end());
            expected.insert(expected.end(), step.done.begin(), step.done.end());
            expected.insert(expected.end(), {"status PROCESSING", "status SUCCESS", "success"});
            EXPECT_EQ(h.delegate->events, expected);
            EXPECT_EQ(h.process->callTimes, Times{PaymentStatusInteractorImpl::kNotifyDelay});
            // Two requests before the customer's step, ten that read PROCESSING and one that reads
            // success. An answered notification that restarted or ended polling would change this
            // number.
            EXPECT_EQ(h.statuses->calls.size(), 13u);
            EXPECT_TRUE(h.followUpFailures.empty());
        }
    }
}

// A frictionless page whose address cannot be reached while the device reads as offline is
// posted to again and again (8 tries, 5 s apart) by the form client: polling does not wait for
// those tries, and the provider's success ends them.
TEST(PaymentStatusInteractorImpl, OfflineTriesOfTheFrictionlessPageDoNotHoldPolling) {
    tazu::test::FakePathMonitor::Probe probe;
    // Four frictionless answers at 0 to 6000 and success at 8000, which falls between the form
    // client's second try at 5000 and what would be its third at 10000.
    Answers answers(4, statusAnswer(frictionless()));
    answers.push_back(statusAnswer(withStatus(PaymentStatus::Success)));
    Harness h(answers);
    auto transport = std::make_shared<tazu::test::FakeHttpTransport>(std::vector<HttpResult>{tazu::test::connectFailure()});
    auto connectivity = std::make_shared<ConnectivityStatus>(std::make_unique<tazu::test::FakePathMonitor>(probe));
    // Has to be reported before the run starts, because the client's repeated tries depend on the
    // device reading as offline.
    tazu::test::report(probe, PathStatus::Unsatisfied);
    // The pause between tries sleeps on the harness clock, so the tries and the polling share one
    // virtual time and their order can be checked.
    auto formClient = std::make_shared<const SimpleNetworkClient>(defaultExternalClientConfig(transport, false),
                                                                  connectivity, clockSleep(h.rt.clock));
    // Sends the page fetch through the real repository and data source instead of the fake's own
    // answer, so the client's repeated tries take part in the test.
    h.pages->threeds2Through =
        std::make_shared<Threeds2RepositoryImpl>(std::make_shared<Threeds2DataSourceImpl>(formClient));
    h.start();
    h.clock.advance(60'000);
    EXPECT_EQ(h.delegate->events, (Events{"status AWAITING_3DS_RESULT", "status SUCCESS", "success"}));
    EXPECT_EQ(h.delegate->times.back(), 8000);
    EXPECT_EQ(h.statuses->callTimes(), (Times{0, 2000, 4000, 6000, 8000}));
    // Tried at 0 and 5 s; the success at 8 s ended the tries.
    EXPECT_EQ(transport->sent().size(), 2u);
    // The notification was due at 10000 at the earliest, and the success at 8000 came first.
    EXPECT_TRUE(h.process->callTimes.empty());
    EXPECT_EQ(h.clock.sleeperCount(), 0u);
}

// The return address is chosen in order: the one in the request, then the redirect's own. A null
// holder and a holder without an address are treated alike, and both fall back to the redirect's
// address.
TEST(PaymentStatusInteractorImpl, ChallengePageReturnsToTheSaleAnswersAddressElseThePaymentsOwn) {
    struct Row {
        std::string what;
        std::shared_ptr<const AcsReturnUrl> requestReturnUrl;
        std::optional<std::string> ownReturnUrl;
        std::string expected;
    };
    const std::string page = "3ds THREE_DS_2_CHALLENGE https://acs.example/challenge -> ";
    const std::vector<Row> rows{
        {"the sale answer's address wins", std::make_shared<const AcsReturnUrl>(kReturnUrl), "https://acs.example/own",
         page + kReturnUrl + " <bank page>"},
        {"sale answer without address", std::make_shared<const AcsReturnUrl>(std::nullopt), "https://acs.example/own",
         page + "https://acs.example/own <bank page>"},
        {"no sale answer address at all", nullptr, "https://acs.example/own",
         page + "https://acs.example/own <bank page>"},
        {"no address anywhere", std::make_shared<const AcsReturnUrl>(std::nullopt), std::nullopt,
         "error ILLEGAL_STATE 3-D Secure 2 challenge without a return URL"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(challenge(row.ownReturnUrl))});
        h.start(statusRequest(PaymentStatusDelayType::After, row.requestReturnUrl));
        h.clock.advance(10'000);
        EXPECT_EQ(h.delegate->events, (Events{"status AWAITING_3DS_RESULT", row.expected}));
        EXPECT_EQ(h.statuses->calls.size(), 1u);
        // Without any address the run fails before the page is asked for, because a page with no
        // way back could not be recognised as finished.
        if (row.ownReturnUrl) {
            EXPECT_EQ(h.pages->calls, Events{"threeds2 https://acs.example/challenge creq=xyz"});
        } else {
            EXPECT_TRUE(h.pages->calls.empty());
        }
    }
}

// One empty value among the four is enough to refuse the page, and the error comes before any
// fetch, so the expected page calls are empty. When several are empty only one is named: with both
// paReq and md blank the message is about paReq.
TEST(PaymentStatusInteractorImpl, VersionOnePageNeedsEveryAcsValue) {
    const std::string url = "https://acs.example/v1";
    struct Row {
        std::string what;
        Acs acs;
        Events expectedPageCalls;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"complete data", fullAcs(), {"acs pareq-1 " + url + " md-1 " + kTermUrl},
         "3ds THREE_DS_1 " + url + " -> " + kTermUrl + " <bank page>"},
        {"empty md", Acs("pareq-1", url, "", kTermUrl), {}, "error ILLEGAL_STATE ACS data has an empty md"},
        {"empty paReq and md", Acs("", url, "", kTermUrl), {}, "error ILLEGAL_STATE ACS data has an empty paReq"},
        {"empty acsUrl", Acs("pareq-1", "", "md-1", kTermUrl), {}, "error ILLEGAL_STATE ACS data has an empty acsUrl"},
        {"empty termUrl", Acs("pareq-1", url, "md-1", ""), {}, "error ILLEGAL_STATE ACS data has an empty termUrl"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(versionOne(row.acs))});
        h.start();
        h.clock.advance(10'000);
        EXPECT_EQ(h.delegate->events, (Events{"status AWAITING_3DS_RESULT", row.expected}));
        EXPECT_EQ(h.pages->calls, row.expectedPageCalls);
        EXPECT_EQ(h.statuses->calls.size(), 1u);
    }
}

TEST(PaymentStatusInteractorImpl, SameTermUrlGivesANewVersionOnePageOnlyWhenCascading) {
    const Events first{"status AWAITING_3DS_RESULT",
                       "3ds THREE_DS_1 https://acs.example/v1 -> " + kTermUrl + " <bank page>", "redirect complete"};
    for (const bool cascading : {true, false}) {
        SCOPED_TRACE(cascading ? "cascading" : "not cascading");
        // The second answer differs in paReq, address and md but repeats the term address. Unless
        // it is marked as cascading it is taken for the page already shown, whatever the other
        // values are.
        Harness h({statusAnswer(versionOne()),
                   statusAnswer(versionOne(Acs("pareq-2", "https://acs.example/v1b", "md-2", kTermUrl), cascading))});
        h.start();
        h.redirect("https://shop.example/term?PaRes=ok");
        h.clock.advance(10'000);
        Events expected = first;
        if (cascading) {
            expected.push_back("3ds THREE_DS_1 https://acs.example/v1b -> " + kTermUrl + " <bank page> cascading");
        }
        EXPECT_EQ(h.delegate->events, expected);
        EXPECT_EQ(h.pages->calls.size(), cascading ? 2u : 1u);
        // A second page stops polling; without one the 3-D Secure status keeps being polled.
        EXPECT_EQ(h.statuses->calls.size(), cascading ? 2u : 7u);
    }
}

// Which report is used depends on what failed: a status request or a notification gives a plain
// error, a page the customer needs gives a page error. In each case polling ends with it.
TEST(PaymentStatusInteractorImpl, FailuresEndPollingWithTheirCode) {
    const auto networkDown = ResponseError::general(std::make_shared<NetworkIsNotAvailableException>());
    // The message is carried by the answer and by the wrapped cause alike, so the expected text is
    // the same whichever of them is read.
    const auto reset = ResponseError::network(
        std::make_shared<NetworkException>(std::make_shared<Exception>("connection reset")), "connection reset");
    struct Row {
        std::string what;
        Answers answers;
        std::function<void(Harness&)> setUp;
        std::string expected;
        std::int64_t expectedAt;
    };
    const auto noSetUp = [](Harness&) {};
    // The notification is the one failure that comes late, since it is not sent before 10000.
    // Until then the frictionless step polls as usual, so this row also shows a failure ending a
    // poll that is running.
    const std::vector<Row> rows{
        {"status request", {Response<StatusResponse>(networkDown)}, noSetUp,
         "error NETWORK_IS_NOT_AVAILABLE Network is not available for http request", 0},
        {"status answer without payment",
         {Response<StatusResponse>(ResponseError::general(
             std::make_shared<PaymentNotFoundException>("Payment object not found in status response")))},
         noSetUp, "error PAYMENT_NOT_FOUND Payment object not found in status response", 0},
        {"challenge page", {statusAnswer(challenge())}, [&](Harness& h) { h.pages->failure = reset; },
         "page error NETWORK_ERROR connection reset", 0},
        {"version 1 page", {statusAnswer(versionOne())}, [&](Harness& h) { h.pages->failure = reset; },
         "page error NETWORK_ERROR connection reset", 0},
        {"notification", {statusAnswer(frictionless())}, [&](Harness& h) { h.process->failure = networkDown; },
         "error NETWORK_IS_NOT_AVAILABLE Network is not available for http request", 10'000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        row.setUp(h);
        h.start();
        h.clock.advance(30'000);
        // Guards the calls to back below, which must not be made on an empty list.
        ASSERT_FALSE(h.delegate->events.empty());
        EXPECT_EQ(h.delegate->events.back(), row.expected);
        EXPECT_EQ(h.delegate->times.back(), row.expectedAt);
        // The clock runs to 30 seconds, so a request after the failure would have a later time
        // than this allows. A request at the same moment is accepted, as the notification falls on
        // a polling time.
        EXPECT_LE(h.statuses->callTimes().back(), row.expectedAt);
        if (row.expectedAt == 0) {
            EXPECT_TRUE(h.process->callTimes.empty());
        }
    }
}

// The page is remembered even though its fetch failed, so loading the term address still completes
// the redirect and resumes polling. Forgetting it would end the return as a failed follow-up step.
// A plain exception is reported with the code UNKNOWN.
TEST(PaymentStatusInteractorImpl, VersionOnePageStaysCurrentWhenItsFetchFailed) {
    Harness h({statusAnswer(versionOne()), statusAnswer(withStatus(PaymentStatus::Processing))});
    h.pages->failure = ResponseError::general(std::make_shared<Exception>("bank down"));
    h.start();
    h.redirect(kTermUrl);
    EXPECT_EQ(h.delegate->events, (Events{"status AWAITING_3DS_RESULT", "page error UNKNOWN bank down",
                                          "redirect complete", "status PROCESSING"}));
    EXPECT_TRUE(h.followUpFailures.empty());
}

TEST(PaymentStatusInteractorImpl, ReturnAddressMatchesUpToTheQuery) {
    enum class Page { Challenge, VersionOne, Frictionless };
    struct Row {
        std::string what;
        Page page;
        std::string loadedUrl;
        bool completes;
    };
    // The part before the query has to be identical: a trailing slash, another letter case in the
    // host or a shorter path does not match. A frictionless page has no return address, and an
    // empty loaded address must not be taken as equal to a missing one.
    const std::vector<Row> rows{
        {"challenge, other query", Page::Challenge, "https://shop.example/return?PaRes=xyz", true},
        {"challenge, no query", Page::Challenge, "https://shop.example/return", true},
        {"challenge, extra slash", Page::Challenge, "https://shop.example/return/", false},
        {"challenge, other case", Page::Challenge, "https://Shop.example/return", false},
        {"challenge, a prefix", Page::Challenge, "https://shop.example/ret", false},
        {"version 1, other query", Page::VersionOne, "https://shop.example/term?id=2", true},
        {"version 1, the bank's own page", Page::VersionOne, "https://acs.example/v1", false},
        {"frictionless, its own address", Page::Frictionless, "https://acs.example/method", false},
        {"frictionless, empty address", Page::Frictionless, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const PaymentFields fields = row.page == Page::Challenge    ? challenge()
                                     : row.page == Page::VersionOne ? versionOne()
                                                                    : frictionless();
        Harness h({statusAnswer(fields)});
        h.start();
        // 100 ms lets the page arrive but stays well short of the next poll at 2000, so any
        // request counted later comes from the return itself.
        h.clock.advance(100);
        // A copy taken before the return, so the comparison afterwards shows exactly what the
        // return added.
        Events expected = h.delegate->events;
        ASSERT_EQ(expected.size(), 2u);  // the status and the page
        const std::size_t callsBefore = h.statuses->calls.size();

        h.redirect(row.loadedUrl);
        h.clock.advance(100);
        if (row.completes) expected.push_back("redirect complete");
        // Resumed polling reads the same 3-D Secure answer: no second status report, no second page.
        EXPECT_EQ(h.delegate->events, expected);
        // A match resumes polling with one request at once. An address that does not match is
        // ignored: no request, no event and no failure.
        EXPECT_EQ(h.statuses->calls.size(), callsBefore + (row.completes ? 1u : 0u));
        EXPECT_EQ(h.pages->calls.size(), 1u);
        EXPECT_TRUE(h.followUpFailures.empty());
    }
}

// Nothing has been started, so there is no page to compare with. The call throws, and the failure
// is collected by the follow-up scope rather than reported to the delegate.
TEST(PaymentStatusInteractorImpl, ReturnBeforeAnyPageFailsAsIllegalState) {
    Harness h;
    h.redirect(kReturnUrl);
    ASSERT_EQ(h.followUpFailures.size(), 1u);
    EXPECT_EQ(ErrorCodeCompanion::from(h.followUpFailures[0]), ErrorCode::IllegalState);
    EXPECT_EQ(h.followUpFailures[0]->errorText(), "ThreeDSecurePage does not set");
    EXPECT_TRUE(h.statuses->calls.empty());
}

// Both a new run and a cancel must forget the current page. If it were kept, a late return from
// the old challenge would complete a redirect in a run that has not shown any page.
TEST(PaymentStatusInteractorImpl, AnEarlierRunsPageNeverMatchesAgain) {
    struct Row {
        std::string what;
        std::function<void(Harness&)> between;
    };
    const std::vector<Row> rows{
        {"a new run", [](Harness& h) { h.start(); }},
        {"cancel", [](Harness& h) { h.interactor->cancel(); }},
        {"cancel, then a new run",
         [](Harness& h) {
             h.interactor->cancel();
             h.start();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(challenge())});
        h.start();
        h.clock.advance(100);
        // Gives the new run an answer without a page; with the challenge still scripted it would
        // set a current page again and the return would match.
        h.statuses->script({statusAnswer(withStatus(PaymentStatus::Processing))});
        row.between(h);
        h.clock.advance(100);
        const std::size_t callsBefore = h.statuses->calls.size();

        h.redirect(kReturnUrl);
        h.clock.advance(100);
        ASSERT_EQ(h.followUpFailures.size(), 1u);
        EXPECT_EQ(h.followUpFailures[0]->errorText(), "ThreeDSecurePage does not set");
        EXPECT_EQ(std::count(h.delegate->events.begin(), h.delegate->events.end(), "redirect complete"), 0);
        // The refused return must not trigger a request either, neither in the new run nor after a
        // cancel.
        EXPECT_EQ(h.statuses->calls.size(), callsBefore);
    }
}

TEST(PaymentStatusInteractorImpl, SentClarificationResumesPolling) {
    Harness h({statusAnswer(clarificationWith(Payment::ClarificationFields{ClarificationField::fromName("code")})),
               statusAnswer(withStatus(PaymentStatus::Processing))});
    h.start();
    h.clock.advance(10'000);
    // Ten seconds without another request: polling rests until the customer has answered.
    EXPECT_EQ(h.statuses->calls.size(), 1u);

    h.sendClarification("code", "42");
    EXPECT_EQ(h.clarification->calls, Events{"code=42"});
    // The default request uses AFTER, so sending the fields leads to a request at that same
    // moment, 10000, without a pause.
    EXPECT_EQ(h.statuses->callTimes(), (Times{0, 10'000}));
    EXPECT_EQ(h.delegate->events,
              (Events{"status AWAITING_CLARIFICATION", "clarification [code]", "status PROCESSING"}));
}

TEST(PaymentStatusInteractorImpl, FailedClarificationIsReportedAndPollingStaysStopped) {
    const std::string unavailable = "com.corvanel.tazu.core.base.exceptions.NetworkIsNotAvailableException: "
                                    "Network is not available for http request";
    struct Row {
        std::string what;
        ResponseError failure;
        std::string expectedMessage;
    };
    // The message is looked for in the answer first, then taken from the exception's text form,
    // which is the class name, a colon and the message. An exception without a message gives the
    // class name alone.
    const std::vector<Row> rows{
        {"the answer's message",
         ResponseError::network(std::make_shared<NetworkIsNotAvailableException>(), "No connection"), "No connection"},
        {"no message: the failure's text form",
         ResponseError::general(std::make_shared<NetworkIsNotAvailableException>()), unavailable},
        {"no message anywhere", ResponseError::general(std::make_shared<Exception>()),
         "com.corvanel.tazu.core.base.exceptions.Exception"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h({statusAnswer(clarificationWith(Payment::ClarificationFields{ClarificationField::fromName("code")}))});
        h.clarification->failure = row.failure;
        h.start();
        h.sendClarification("code", "42");
        h.clock.advance(10'000);
        EXPECT_EQ(h.delegate->events.back(), "error CLARIFICATION_FIELDS_ERROR " + row.expectedMessage);
        // A failed send is told to the delegate under one code whatever the cause, does not resume
        // polling and does not escape as a failure of the follow-up task.
        EXPECT_EQ(h.statuses->calls.size(), 1u);
        EXPECT_TRUE(h.followUpFailures.empty());
    }
}

TEST(PaymentStatusInteractorImpl, TimeLimitIsReportedAsNetworkTimeout) {
    struct Row {
        std::string what;
        Answers answers;
        std::string expectedLast;
    };
    // Requests leave every 2000 ms from 0. The 299 PROCESSING answers reach up to 596000, so
    // success is read at 598000, in the last cycle before the limit of 600000.
    Answers successJustInTime(299, statusAnswer(withStatus(PaymentStatus::Processing)));
    successJustInTime.push_back(statusAnswer(withStatus(PaymentStatus::Success)));
    const std::vector<Row> rows{
        {"no outcome", {statusAnswer(withStatus(PaymentStatus::Processing))},
         "error NETWORK_TIMEOUT Payment status polling found no outcome within 600000 ms"},
        {"success in the last cycle", successJustInTime, "success"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        h.start();
        h.clock.advance(700'000);
        EXPECT_EQ(h.delegate->events.back(), row.expectedLast);
        // The limit also bounds the requests: none leaves at 600000 or later, although the clock
        // runs on to 700000.
        EXPECT_LT(h.statuses->callTimes().back(), 600'000);
        EXPECT_NE(h.session->getPayment(), nullptr);  // the last payment read stays stored
        EXPECT_EQ(h.clock.sleeperCount(), 0u);
    }
}

TEST(PaymentStatusInteractorImpl, CancelStopsPollingAndNotification) {
    struct Row {
        std::string what;
        Answers answers;
        std::int64_t latency;
        std::int64_t cancelAt;
        bool resumeAfterwards;
    };
    // In the second row the request left at 0 and its answer is due at 1000, so the cancel at 500
    // meets it under way. In the last row a resume follows the cancel and must start nothing.
    const std::vector<Row> rows{
        {"between two requests", {statusAnswer(withStatus(PaymentStatus::Processing))}, 0, 1000, false},
        {"with an answer on its way", {statusAnswer(withStatus(PaymentStatus::Processing))}, 1000, 500, false},
        {"with a notification pending", {statusAnswer(frictionless())}, 0, 5000, false},
        {"then asked to resume", {statusAnswer(withStatus(PaymentStatus::Processing))}, 0, 1000, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        h.statuses->latency = row.latency;
        h.start();
        h.clock.advance(row.cancelAt);
        // As the session does: clear the store, then cancel the use cases.
        h.session->clear();
        h.interactor->cancel();
        // Taken right after the cancel, so everything the remaining 700 seconds might add would
        // show as a difference.
        const auto calls = h.statuses->calls.size();
        const auto events = h.delegate->events;
        if (row.resumeAfterwards) h.resume();

        h.clock.advance(700'000);
        EXPECT_EQ(h.statuses->calls.size(), calls);
        EXPECT_EQ(h.delegate->events, events);
        EXPECT_TRUE(h.process->callTimes.empty());
        // An answer that was still on its way must not put a payment back into the session that
        // was just cleared.
        EXPECT_EQ(h.session->getPayment(), nullptr);
        EXPECT_EQ(h.clock.sleeperCount(), 0u);
    }
}

// The host may stop the flow from inside any report (it ends the flow on an outcome): the
// polling and a pending notification stop there, and nothing fails on the run loop.
TEST(PaymentStatusInteractorImpl, AHostThatCancelsInACallbackStopsEverythingThere) {
    const auto networkDown = ResponseError::general(std::make_shared<NetworkIsNotAvailableException>());
    struct Row {
        std::string what;
        Answers answers;
        std::string cancelOn;  // the start of the event's text
        std::size_t expectedStatusCalls;
    };
    const std::vector<Row> rows{
        {"a status change", {statusAnswer(withStatus(PaymentStatus::Processing))}, "status PROCESSING", 1},
        {"a frictionless page", {statusAnswer(frictionless())}, "3ds THREE_DS_2_FRICTIONLESS", 1},
        {"success", {statusAnswer(withStatus(PaymentStatus::Success))}, "success", 1},
        {"a failed status request", {Response<StatusResponse>(networkDown)}, "error", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Harness h(row.answers);
        // Cancels from inside the report, while the use case is still in the middle of its own
        // step. Comparing from position 0 makes this a test for the start of the text, so the
        // success row cancels on the outcome and not on the status SUCCESS event before it.
        h.delegate->onEvent = [&h, &row](const std::string& event) {
            if (event.rfind(row.cancelOn, 0) == 0) h.interactor->cancel();
        };
        EXPECT_NO_THROW(h.start());
        const auto events = h.delegate->events;
        ASSERT_FALSE(events.empty());
        // The event that triggered the cancel has to be the last one: nothing of the same step may
        // be reported after the host has stopped the flow.
        EXPECT_EQ(events.back().rfind(row.cancelOn, 0), 0u);
        EXPECT_NO_THROW(h.clock.advance(700'000));
        EXPECT_EQ(h.delegate->events, events);
        EXPECT_EQ(h.statuses->calls.size(), row.expectedStatusCalls);
        // Matters for the frictionless row: the cancel comes during the page's hand-over, and the
        // ten seconds must not start or go on after it.
        EXPECT_TRUE(h.process->callTimes.empty());
        EXPECT_EQ(h.clock.sleeperCount(), 0u);
    }
}

}  // namespace
}  // namespace tazu::core

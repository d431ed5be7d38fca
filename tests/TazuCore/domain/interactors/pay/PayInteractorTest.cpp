/*
 * Drives PayInteractor on a virtual clock and checks which work it starts, forwards, stops or
 * refuses. The fixture hands one CallLog to a probe pay use case, a probe status use case and a
 * recording delegate, so a single list of strings shows the order across them. A call on pay only
 * queues work; the log fills when the test lets the clock run. Tests of follow-up calls execute a
 * valid sale first, because without a live run scope a follow-up does nothing, and most then empty
 * the log so that just the later events are compared.
 */
#include "TazuCore/domain/interactors/pay/PayInteractor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/interactors/pay/PayRequestSamples.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;

// The comma depends on the text so far, not on the position: {"a", "b"} gives "a,b", while an
// empty first name leaves no trace, so {"", "b"} gives "b".
std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ",") + n;
    return text;
}

// A template because customer field values and clarification field values are separate types; it
// needs elements that point to something with name and value. An empty list gives an empty string,
// which is why a sale without fields is logged as "sale " with a trailing space.
template <typename Values>
std::string namesAndValues(const Values& values) {
    std::vector<std::string> parts;
    for (const auto& v : values) parts.push_back(v->name + "=" + v->value);
    return joinNames(parts);
}

// Writes every call into one shared log, so the order across the two use cases shows.
struct CallLog {
    Events events;
};

// Errors are the one callback that reaches the log. The others are empty, so an exact comparison
// of the log says nothing about whether they were called.
class RecordingPayDelegate : public PayDelegate {
public:
    explicit RecordingPayDelegate(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage>, bool, std::shared_ptr<Payment>) override {}
    void onThreeDSecureRedirectComplete() override {}
    void onClarificationFields(ClarificationFields, std::shared_ptr<Payment>) override {}
    void onStatusChanged(PaymentStatus, std::shared_ptr<Payment>) override {}
    void onCompleteWithSuccess(std::shared_ptr<Payment>) override {}
    void onCompleteWithDecline(bool, std::optional<std::string>, std::shared_ptr<Payment>) override {}
    void onError(ErrorCode code, const std::string& message) override {
        log_->events.push_back("delegate error " + std::string(name(code)) + " " + message);
    }
    void onPaymentCreated() override {}
    void onCustomerFields(CustomerFields) override {}

private:
    std::shared_ptr<CallLog> log_;
};

// Records what the pay use case forwards; a return to "fail" has no page to check against.
class ProbeStatus : public PaymentStatusInteractor {
public:
    // Takes the same background and main dispatchers as the pay probe, so one virtual clock drives
    // both use cases.
    ProbeStatus(const Runtime& runtime, std::shared_ptr<CallLog> log)
        : PaymentStatusInteractor(runtime.background, runtime.main), log_(std::move(log)) {}

    // An Asio awaitable starts when it is awaited, so the line is written when the pay use case's
    // coroutine gets here, not when the test makes the call.
    boost::asio::awaitable<void> checkStatus() override {
        log_->events.push_back("status checkStatus");
        co_return;
    }
    boost::asio::awaitable<void> threeDSecureRedirectHandle(std::string url) override {
        // The failure leaves the coroutine before the next line, so a failed redirect adds no
        // "status redirect" entry.
        if (url == "fail") raiseFailure(std::make_shared<IllegalStateException>("ThreeDSecurePage does not set"));
        log_->events.push_back("status redirect " + url);
        co_return;
    }
    boost::asio::awaitable<void> sendClarificationFields(ClarificationFieldValues values) override {
        log_->events.push_back("status clarification " + namesAndValues(values));
        co_return;
    }
    void cancel() override {
        // Logged before the base class does its own cancelling, so the entry marks the moment the
        // pay use case passed the cancel on.
        log_->events.push_back("status cancel");
        PaymentStatusInteractor::cancel();
    }

protected:
    boost::asio::awaitable<void> run(RequestPtr, CallbackPtr) override { co_return; }
    void onError(const ThrowablePtr& exception) override { reportError(exception); }

private:
    std::shared_ptr<CallLog> log_;
};

// Its run only records the request; its sale step takes 1,000 ms.
class ProbePay : public PayInteractor {
public:
    ProbePay(const Runtime& runtime, std::shared_ptr<PaymentStatusInteractor> status, std::shared_ptr<CallLog> log)
        : PayInteractor(runtime.background, runtime.main, std::move(status)),
          clock_(runtime.clock),
          log_(std::move(log)) {}

protected:
    // Reached once the request has passed its own check, so a "run" entry is proof of acceptance
    // and its absence proof of refusal. A saved card sale shows as "run card".
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr) override {
        log_->events.push_back("run " + request->paymentMethodCode);
        co_return;
    }
    // The two entries frame the sleep: "sale" alone means the step was started and then stopped or
    // is still waiting, and "sale done" means the full second passed. The values are taken by
    // value, so the coroutine owns them whatever the caller does.
    boost::asio::awaitable<void> startSale(CustomerFieldValues values) override {
        log_->events.push_back("sale " + namesAndValues(values));
        co_await clock_->sleep(1000);
        log_->events.push_back("sale done");
    }
    void onError(const ThrowablePtr& exception) override { reportError(exception); }

private:
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<CallLog> log_;
};

// Members are initialised in the order they are declared, and each uses earlier ones: the clock
// reference needs rt, both probes need log, and pay needs status. Reordering them would read
// members not yet built.
struct PayInteractorTest : ::testing::Test {
    testing::VirtualRuntime rt;
    FakeClock& clock = *rt.clock;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<ProbeStatus> status = std::make_shared<ProbeStatus>(rt.runtime, log);
    std::shared_ptr<ProbePay> pay = std::make_shared<ProbePay>(rt.runtime, status, log);
    std::shared_ptr<RecordingPayDelegate> delegate = std::make_shared<RecordingPayDelegate>(log);

    // A three-character CVV and a positive account id, which is enough to pass the request's check
    // and reach run.
    static std::shared_ptr<const PayRequest> validSale() {
        return std::make_shared<const SavedCardSaleRequest>("123", 7);
    }

    // The order of the four calls is the order in which the first test expects their log entries.
    void callEveryFollowUp() {
        pay->sendCustomerFields({std::make_shared<const CustomerFieldValue>("email", "a@b.c")});
        pay->sendClarificationFields({std::make_shared<const ClarificationFieldValue>("code", "42")});
        pay->threeDSecureRedirectHandle("https://shop.example/return?x=1");
        pay->continueCheckStatus();
    }
};

TEST_F(PayInteractorTest, FollowUpsRunInTheRunScopeAfterTheCallHasReturned) {
    pay->execute(validSale(), delegate);
    clock.runUntilIdle();
    // Drops the "run card" entry left by execute, so the comparison below covers the follow-ups
    // alone.
    log->events.clear();

    callEveryFollowUp();
    EXPECT_TRUE(log->events.empty());  // nothing runs inside the call
    clock.runUntilIdle();
    // The sale step is still asleep at this point, yet the three later follow-ups have finished:
    // they do not queue behind it. "sale done" is missing because running until idle has not moved
    // the time by 1,000 ms.
    EXPECT_EQ(log->events, (Events{"sale email=a@b.c", "status clarification code=42",
                                   "status redirect https://shop.example/return?x=1", "status checkStatus"}));
    clock.advance(1000);
    EXPECT_EQ(log->events.back(), "sale done");
}

TEST_F(PayInteractorTest, FollowUpsWithoutARunScopeDoNothing) {
    struct Row {
        std::string what;
        std::function<void(PayInteractorTest&)> before;
    };
    // The rows share one fixture and run in order, so the row without any execute must stay first;
    // after another row, pay would already have been executed.
    const std::vector<Row> rows{
        {"before any execute", [](PayInteractorTest&) {}},
        {"after cancel",
         [](PayInteractorTest& t) {
             t.pay->execute(validSale(), t.delegate);
             t.clock.runUntilIdle();
             t.pay->cancel();
         }},
        {"after clear",
         [](PayInteractorTest& t) {
             t.pay->execute(validSale(), t.delegate);
             t.clock.runUntilIdle();
             t.pay->clear();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.before(*this);
        // Removes what the preparation itself wrote, such as "run card" and "status cancel".
        log->events.clear();
        callEveryFollowUp();
        // Ten times the length of the sale step, so a step wrongly started would show both its
        // entries.
        clock.advance(10'000);
        EXPECT_TRUE(log->events.empty()) << joinNames(log->events);
    }
}

TEST_F(PayInteractorTest, CancelAlsoStopsStatusPollingButClearDoesNot) {
    pay->execute(validSale(), delegate);
    clock.runUntilIdle();
    log->events.clear();
    pay->clear();
    // Checked without running the clock, as is the cancel below: the status use case is told to
    // stop inside the call to cancel, not by queued work.
    EXPECT_TRUE(log->events.empty());
    pay->cancel();
    EXPECT_EQ(log->events, Events{"status cancel"});
}

TEST_F(PayInteractorTest, ASaleStepInFlightIsStoppedByTheNextExecute) {
    pay->execute(validSale(), delegate);
    clock.runUntilIdle();
    pay->sendCustomerFields({});
    // Half of the sale step's 1,000 ms, so it has logged "sale " and is asleep when the second
    // execute comes.
    clock.advance(500);
    pay->execute(std::make_shared<const ApsSaleRequest>("alipay"), delegate);
    clock.advance(10'000);
    // After 10,000 more ms the first sale would have logged "sale done" had it survived. The list
    // also has no "status cancel": replacing a run does not go through the status use case's
    // cancel.
    EXPECT_EQ(log->events, (Events{"run card", "sale ", "run alipay"}));
}

TEST_F(PayInteractorTest, AFailureOfAFollowUpReachesTheDelegate) {
    pay->execute(validSale(), delegate);
    clock.runUntilIdle();
    log->events.clear();
    pay->threeDSecureRedirectHandle("fail");
    clock.runUntilIdle();
    // The exception starts in the status use case but is reported through the delegate given to
    // pay's execute, with its code and message kept.
    EXPECT_EQ(log->events, Events{"delegate error ILLEGAL_STATE ThreeDSecurePage does not set"});
}

TEST_F(PayInteractorTest, ARequestThatFailsItsOwnCheckIsRefusedWithIllegalArguments) {
    // The expected message is a class name qualified by its package, built from the shared
    // constant so that it follows a change of that constant.
    const auto illegal = std::string("delegate error ILLEGAL_ARGUMENTS ") + std::string(kExceptionsPackage) +
                         ".IllegalArgumentException";
    struct Row {
        std::string what;
        std::shared_ptr<const PayRequest> request;
        Events events;
    };
    // Each refused row breaks one rule of its request. The last two are accepted: a restore
    // request has no method code, hence "run " with nothing after it, and month 13 passes because
    // the check sets no upper limit.
    const std::vector<Row> rows{
        {"cvv of 5 characters",
         std::make_shared<const NewCardSaleRequest>("12345", testing::kGoodPan, testing::cardDate(1, 2030), "A", false,
                                                    std::nullopt),
         {illegal}},
        {"saved card 0", std::make_shared<const SavedCardAuthRequest>("1", 0), {illegal}},
        {"card number failing the check",
         std::make_shared<const CardTokenizeRequest>("4111111111111112", testing::cardDate(1, 2030), "A"),
         {illegal}},
        {"empty Google Pay merchant",
         std::make_shared<const GooglePayVerifyRequest>("", "t", GooglePayEnvironment::Test),
         {illegal}},
        {"empty Apple Pay token", std::make_shared<const ApplePaySaleRequest>(""), {illegal}},
        {"empty method code", std::make_shared<const ApsSaleRequest>(""), {illegal}},
        {"restore", std::make_shared<const PaymentRestoreRequest>(), {"run "}},
        {"new card sale with month 13",
         std::make_shared<const NewCardSaleRequest>("", " " + testing::kGoodPan, testing::cardDate(13, 99), " ", true,
                                                    StoredCardType::Type6),
         {"run card"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        log->events.clear();
        // The same pay object takes every row, so the accepted rows at the end also show that
        // earlier refusals do not block a later execute.
        pay->execute(row.request, delegate);
        clock.runUntilIdle();
        EXPECT_EQ(log->events, row.events);
    }
}

}  // namespace
}  // namespace tazu::core

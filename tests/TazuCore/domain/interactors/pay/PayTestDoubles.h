/*
 * Replaces the repository, the status use case and the delegate around the pay use case with
 * doubles that write what they are told as text. They share one CallLog, so a test can compare a
 * whole payment, from repository call through status run to delegate callback, with a list of
 * strings. The repository double also supplies the answer, at once or after a delay on a given
 * clock, and the delegate double can react to an event from inside the callback. Small helpers
 * turn optional values and lists into fixed text for those strings.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/base/runtime/Dispatch.h"
#include "TazuCore/base/runtime/Runtime.h"
#include "TazuCore/data/repository/pay/PayRepository.h"
#include "TazuCore/domain/interactors/pay/PayDelegate.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusInteractor.h"

namespace tazu::core::testing {

// Every call of the doubles below goes into one shared log, so the order across them shows.
struct CallLog {
    // Entries are appended in the order things happen. The doubles of one test must be given the
    // same instance, or the order between them is lost.
    std::vector<std::string> events;
};

// A missing text and the literal text "none" look the same in the log.
inline std::string optionalText(const std::optional<std::string>& text) { return text ? *text : "none"; }

// Zero is printed as "0", so a present number is not mistaken for a missing one.
inline std::string optionalNumber(const std::optional<std::int32_t>& number) {
    return number ? std::to_string(*number) : "none";
}

// "[a=1,b=2]", "[]" for an empty list, "none" for no list.
inline std::string fieldValuesText(const PayRepository::CustomerFields& fields) {
    if (!fields) return "none";
    // The text starts with the bracket, so a size above 1 means that a field is already there. For
    // a=1 and b=2 it grows from "[" to "[a=1" and then "[a=1,b=2"; the closing bracket comes last.
    std::string text = "[";
    for (const auto& value : *fields) text += (text.size() > 1 ? "," : "") + value->name + "=" + value->value;
    return text + "]";
}

// The recipient shows as its wallet id.
inline std::string recipientText(const PayRepository::Recipient& recipient) {
    // Three outcomes: "none" without a recipient, "recipient:none" for a recipient without a
    // wallet id, and "recipient:" followed by the id otherwise.
    return recipient ? "recipient:" + optionalText(recipient->walletId) : "none";
}

// Writes each pay call with its arguments in order; answers `answer`, after `delayMillis` of
// the clock when one is given.
class FakePayRepository final : public PayRepository {
public:
    // The clock may be left out; the repository then answers without waiting, even if a delay is
    // set.
    FakePayRepository(std::shared_ptr<CallLog> log, std::shared_ptr<Clock> clock = nullptr)
        : log_(std::move(log)), clock_(std::move(clock)) {}

    // A success unless the test assigns something else, such as a failure. It is reused for later
    // calls until it is replaced.
    Response<SaleResponse> answer = Response<SaleResponse>::success(SaleResponse(
        "success", "req-1", "627", "id_1", std::make_shared<const AcsReturnUrl>("https://shop.test/return")));
    // Takes effect above zero and together with a clock; neither is enough alone.
    std::int64_t delayMillis = 0;

    // The year stands before the month here and in the log, the reverse of how CardDate is built,
    // so a swapped pair shows in the logged call.
    Sale cardSale(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                  bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                  std::optional<std::int32_t> storedCardType) override {
        return newCard("cardSale", cvv, pan, year, month, cardHolder, saveCard, customerFields, recipientInfo,
                       storedCardType);
    }
    Sale gpaySale(std::string merchantId, std::string token, GooglePayEnvironment environment,
                  CustomerFields customerFields, Recipient recipientInfo) override {
        return respond("gpaySale", {merchantId, token, std::string(name(environment)), fieldValuesText(customerFields),
                                    recipientText(recipientInfo)});
    }
    Sale applePaySale(std::string token, CustomerFields customerFields, Recipient recipientInfo) override {
        return respond("applePaySale", {token, fieldValuesText(customerFields), recipientText(recipientInfo)});
    }
    Sale cardAuth(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                  bool saveCard, CustomerFields customerFields, Recipient recipientInfo,
                  std::optional<std::int32_t> storedCardType) override {
        return newCard("cardAuth", cvv, pan, year, month, cardHolder, saveCard, customerFields, recipientInfo,
                       storedCardType);
    }
    Sale gpayAuth(std::string merchantId, std::string token, GooglePayEnvironment environment,
                  CustomerFields customerFields, Recipient recipientInfo) override {
        return respond("gpayAuth", {merchantId, token, std::string(name(environment)), fieldValuesText(customerFields),
                                    recipientText(recipientInfo)});
    }
    // Verification carries no recipient, so the entry has four arguments where the sale and the
    // authorisation have five.
    Sale gpayVerify(std::string merchantId, std::string token, GooglePayEnvironment environment,
                    CustomerFields customerFields) override {
        return respond("gpayVerify",
                       {merchantId, token, std::string(name(environment)), fieldValuesText(customerFields)});
    }
    Sale applePayAuth(std::string token, CustomerFields customerFields, Recipient recipientInfo) override {
        return respond("applePayAuth", {token, fieldValuesText(customerFields), recipientText(recipientInfo)});
    }
    Sale applePayVerify(std::string token, CustomerFields customerFields) override {
        return respond("applePayVerify", {token, fieldValuesText(customerFields)});
    }
    Sale savedCardSale(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                       Recipient recipientInfo) override {
        return respond("savedCardSale",
                       {cvv, std::to_string(accountId), fieldValuesText(customerFields), recipientText(recipientInfo)});
    }
    Sale savedCardAuth(std::string cvv, std::int64_t accountId, CustomerFields customerFields,
                       Recipient recipientInfo) override {
        return respond("savedCardAuth",
                       {cvv, std::to_string(accountId), fieldValuesText(customerFields), recipientText(recipientInfo)});
    }
    // Does not go through newCard, because a verification has neither a save flag nor a recipient
    // and its entry is two arguments shorter.
    Sale cardVerify(std::string cvv, std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                    CustomerFields customerFields, std::optional<std::int32_t> storedCardType) override {
        return respond("cardVerify", {cvv, pan, std::to_string(year), std::to_string(month), cardHolder,
                                      fieldValuesText(customerFields), optionalNumber(storedCardType)});
    }
    // Tokenizing takes no CVV, so the entry starts with the card number.
    Sale cardTokenize(std::string pan, std::int32_t year, std::int32_t month, std::string cardHolder,
                      CustomerFields customerFields) override {
        return respond("cardTokenize", {pan, std::to_string(year), std::to_string(month), cardHolder,
                                        fieldValuesText(customerFields)});
    }
    // The token is optional in this interface; a call made without one is logged with "none" in
    // second place.
    Sale cardTokenSale(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                       Recipient recipientInfo) override {
        return respond("cardTokenSale",
                       {cvv, optionalText(token), fieldValuesText(customerFields), recipientText(recipientInfo)});
    }
    Sale cardTokenAuth(std::string cvv, std::optional<std::string> token, CustomerFields customerFields,
                       Recipient recipientInfo) override {
        return respond("cardTokenAuth",
                       {cvv, optionalText(token), fieldValuesText(customerFields), recipientText(recipientInfo)});
    }

private:
    static std::string flag(bool value) { return value ? "true" : "false"; }

    // Sale and authorisation have the same nine arguments and differ in the operation name alone.
    // A sale without extras reads "repo cardSale(123,4111111111111111,2030,12,JOHN
    // SMITH,true,none,none,none)".
    Sale newCard(std::string operation, const std::string& cvv, const std::string& pan, std::int32_t year,
                 std::int32_t month, const std::string& cardHolder, bool saveCard,
                 const CustomerFields& customerFields, const Recipient& recipientInfo,
                 std::optional<std::int32_t> storedCardType) {
        return respond(std::move(operation), {cvv, pan, std::to_string(year), std::to_string(month), cardHolder,
                                              flag(saveCard), fieldValuesText(customerFields),
                                              recipientText(recipientInfo), optionalNumber(storedCardType)});
    }

    // An ordinary function, not a coroutine, so the entry is written as soon as the repository is
    // called, even if the returned awaitable starts later or is cancelled while it waits.
    Sale respond(std::string operation, std::vector<std::string> arguments) {
        std::string call = std::move(operation) + "(";
        // The comma depends on the index, so an empty argument keeps its place: an empty CVV gives
        // "(,411..." and not a shifted list. Commas inside an argument are not escaped.
        for (std::size_t i = 0; i < arguments.size(); ++i) call += (i ? "," : "") + arguments[i];
        log_->events.push_back("repo " + call + ")");
        return answerAfterDelay(clock_, delayMillis, answer);
    }

    // Static and with parameters taken by value, so the coroutine owns its clock, delay and answer
    // and does not touch the repository object after the call. Changing answer while a call is
    // waiting affects later calls, not that one.
    static Sale answerAfterDelay(std::shared_ptr<Clock> clock, std::int64_t delayMillis,
                                 Response<SaleResponse> response) {
        // Without a clock or a positive delay there is no wait, and the answer comes as soon as
        // the coroutine is run.
        if (clock && delayMillis > 0) co_await clock->sleep(delayMillis);
        co_return std::move(response);
    }

    std::shared_ptr<CallLog> log_;
    std::shared_ptr<Clock> clock_;
};

inline std::string delayText(PaymentStatusDelayType type) { return std::string(name(type)); }

// Stands in for status polling: writes its cancels and every request it is started with.
class FakeStatusInteractor final : public PaymentStatusInteractor {
public:
    FakeStatusInteractor(const Runtime& runtime, std::shared_ptr<CallLog> log)
        : PaymentStatusInteractor(runtime.background, runtime.main), log_(std::move(log)) {}

    // Logs first and then runs the real cancel, so the double behaves like the base class as well
    // as recording.
    void cancel() override {
        log_->events.push_back("status cancel");
        PaymentStatusInteractor::cancel();
    }
    boost::asio::awaitable<void> checkStatus() override {
        log_->events.push_back("status checkStatus");
        co_return;
    }
    boost::asio::awaitable<void> threeDSecureRedirectHandle(std::string url) override {
        log_->events.push_back("status redirect " + url);
        co_return;
    }
    // Leaves no entry, so a test cannot tell from the log whether clarification fields arrived
    // here.
    boost::asio::awaitable<void> sendClarificationFields(ClarificationFieldValues) override { co_return; }

    // The delegate the last run was given.
    std::shared_ptr<PaymentStatusDelegate> lastDelegate;

protected:
    // Polls nothing and ends at once. The test plays the part of polling by calling the kept
    // delegate when it wants a status event.
    boost::asio::awaitable<void> run(RequestPtr request, CallbackPtr delegate) override {
        // Shares ownership, so the delegate stays alive after the run. It is replaced by the next
        // run and may be null, which the log shows as "delegate=none".
        lastDelegate = delegate;
        const auto& acs = request->acsReturnUrl;
        // The return page has two empty forms: "acs=null" when there is no page object and
        // "acs=none" when the page has no address. The other parts follow in fixed order, for
        // example "acs=none method=card aps=false delegate=set" after the delay name.
        log_->events.push_back("status run " + delayText(request->delayType) + " acs=" +
                               (acs ? optionalText(acs->returnUrl) : "null") +
                               " method=" + optionalText(request->paymentMethodCode) +
                               " aps=" + (request->isApsPage ? "true" : "false") +
                               " delegate=" + (delegate ? "set" : "none"));
        co_return;
    }
    void onError(const ThrowablePtr& exception) override { reportError(exception); }

private:
    std::shared_ptr<CallLog> log_;
};

// Writes the pay and status callbacks it receives.
class RecordingPayDelegate final : public PayDelegate {
public:
    explicit RecordingPayDelegate(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    // The arguments are dropped here and in most other callbacks, so the log proves that the call
    // came and when, not what it carried.
    void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage>, bool, std::shared_ptr<Payment>) override {
        add("delegate threeDSecure");
    }
    void onThreeDSecureRedirectComplete() override { add("delegate redirectComplete"); }
    void onClarificationFields(ClarificationFields, std::shared_ptr<Payment>) override {
        add("delegate clarification");
    }
    void onStatusChanged(PaymentStatus, std::shared_ptr<Payment>) override {
        add("delegate statusChanged");
    }
    void onCompleteWithSuccess(std::shared_ptr<Payment>) override { add("delegate success"); }
    void onCompleteWithDecline(bool, std::optional<std::string>, std::shared_ptr<Payment>) override {
        add("delegate decline");
    }
    // Includes the code's name and the message, so a test can tell failures apart.
    void onError(ErrorCode code, const std::string& message) override {
        add("delegate error " + std::string(name(code)) + " " + message);
    }
    void onPaymentCreated() override { add("delegate paymentCreated"); }
    // Each field as "name(hidden=…,options=…)", so a copy made for the customer shows.
    void onCustomerFields(CustomerFields customerFields) override {
        std::string text = "delegate customerFields";
        // An empty list leaves the bare "delegate customerFields". For options, "some" means that
        // they are present and says nothing about which they are.
        for (const auto& field : customerFields) {
            text += std::string(" ") + field->name + "(hidden=" + (field->isHidden ? "true" : "false") +
                    ",options=" + (field->options ? "some" : "none") + ")";
        }
        add(text);
    }

    // What the host does on hearing an event, inside the callback.
    std::function<void(const std::string&)> onEvent;

private:
    void add(std::string event) {
        // Written before the host reacts, so whatever the reaction causes comes after its trigger
        // in the log. The event is a copy owned by this call, so it stays valid if the reaction
        // adds entries and the list reallocates.
        log_->events.push_back(event);
        // Without a handler the step is skipped, since calling an empty std::function throws. The
        // handler runs inside the callback, which lets a test call back into the use case while it
        // is still reporting.
        if (onEvent) onEvent(event);
    }

    std::shared_ptr<CallLog> log_;
};

}  // namespace tazu::core::testing

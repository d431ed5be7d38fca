/*
 * Scripted and recording doubles that let a test drive a payment status flow and read back what it
 * asked for and reported. The repository doubles note a request first and only then wait or
 * answer, so a request still in flight is already visible to the test. Where time matters they
 * sleep on a Clock the test supplies, held by reference, so the clock must outlive them. Tests set
 * the public fields to choose delays and failures, then compare the recorded lines and times. The
 * delegate double sits at the other end and turns callbacks into text lines in the order they
 * arrive.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "TazuCore/base/runtime/Clock.h"
#include "TazuCore/data/repository/acs/AcsRepository.h"
#include "TazuCore/data/repository/clarification/ClarificationRepository.h"
#include "TazuCore/data/repository/process/ProcessRepository.h"
#include "TazuCore/data/repository/status/StatusRepository.h"
#include "TazuCore/data/repository/threeds2/Threeds2Repository.h"
#include "TazuCore/domain/interactors/payment/status/PaymentStatusDelegate.h"

namespace tazu::core::testing {

// An absent text prints as null and an empty one as nothing, so the two stay distinct in a
// recorded line.
inline std::string orNull(const std::optional<std::string>& text) { return text ? *text : "null"; }

inline std::shared_ptr<Payment> makePayment(PaymentFields fields) { return std::make_shared<Payment>(std::move(fields)); }

inline Response<StatusResponse> statusAnswer(PaymentFields fields) {
    return Response<StatusResponse>::success(StatusResponse(std::nullopt, makePayment(std::move(fields))));
}

// Sets the status alone; the other fields keep the defaults of PaymentFields.
inline PaymentFields withStatus(PaymentStatus status) {
    PaymentFields fields;
    fields.status = status;
    return fields;
}

// Answers from a script, the last answer over and over; notes when each request went out.
class ScriptedStatusRepository final : public StatusRepository {
public:
    // One request as received: the clock's time when it went out, before any latency, and the two
    // arguments it carried.
    struct Call {
        std::int64_t at;
        std::optional<std::string> paymentMethodCode;
        std::optional<std::int32_t> paymentMethodType;
    };

    explicit ScriptedStatusRepository(Clock& clock) : clock_(clock) {}

    // Answers stay whole values (they hold constant records), so the queue is rebuilt, not assigned.
    void script(std::vector<Response<StatusResponse>> answers) {
        // Replaces whatever was left of the previous script. Give at least one answer, because
        // status() reads the front of the queue without checking for an empty one.
        answers_ = std::deque<Response<StatusResponse>>(answers.begin(), answers.end());
    }

    boost::asio::awaitable<Response<StatusResponse>> status(std::optional<std::string> paymentMethodCode,
                                                            std::optional<std::int32_t> paymentMethodType) override {
        // Recorded before the wait, so `at` is the sending time: with the clock at 1000 and a
        // latency of 200, the call is noted at 1000 and answered at 1200.
        Call call{clock_.now(), std::move(paymentMethodCode), paymentMethodType};
        calls.push_back(std::move(call));
        if (latency > 0) co_await clock_.sleep(latency);
        // Picked after the wait, so a script set while a request is in flight decides its answer.
        // The copy is needed because pop_front destroys the element. With a script of A, B the
        // first call gets A and removes it; the second and later ones get B, since the last
        // element is never popped.
        Response<StatusResponse> answer = answers_.front();
        if (answers_.size() > 1) answers_.pop_front();
        co_return answer;
    }

    std::vector<std::int64_t> callTimes() const {
        std::vector<std::int64_t> times;
        for (const auto& call : calls) times.push_back(call.at);
        return times;
    }

    std::vector<Call> calls;
    // Time each answer takes to arrive.
    std::int64_t latency = 0;

private:
    Clock& clock_;
    // Until a test scripts something, the payment stays in processing however often it is asked.
    std::deque<Response<StatusResponse>> answers_{statusAnswer(withStatus(PaymentStatus::Processing))};
};

// Answers every page request with `content`, or with `failure` when one is set. A fetch takes
// the virtual time `latencies` gives it, in call order (later ones take none); a 3-D Secure 2
// fetch may go on through a repository of the test's own (`threeds2Through`).
class PageRepository final : public AcsRepository, public Threeds2Repository {
public:
    explicit PageRepository(Clock& clock) : clock_(clock) {}

    boost::asio::awaitable<Response<std::string>> loadAcsPageContent(std::string paReq, std::string acsUrl,
                                                                     std::string md, std::string termUrl) override {
        // The call must be recorded before takeTime(), which finds its delay from the number of
        // calls so far.
        calls.push_back("acs " + paReq + " " + acsUrl + " " + md + " " + termUrl);
        co_await takeTime();
        // Built after the wait, so a content or failure changed during the fetch still takes
        // effect.
        Response<std::string> answer = answer_();
        co_return answer;
    }

    boost::asio::awaitable<Response<std::string>> loadThreeds2PageContent(std::string url, Params params) override {
        std::string call = "threeds2 " + url;
        // Parameters are appended as " key=value" in the container's own order, which the expected
        // text has to follow.
        for (const auto& [key, value] : params) call += " " + key + "=" + value;
        calls.push_back(std::move(call));
        // The forwarded fetch skips `latencies`, `content` and `failure`, but it is already in
        // `calls` and so still uses up one position in `latencies`.
        if (threeds2Through) {
            Response<std::string> through = co_await threeds2Through->loadThreeds2PageContent(url, params);
            co_return through;
        }
        co_await takeTime();
        Response<std::string> answer = answer_();
        co_return answer;
    }

    std::vector<std::string> calls;
    std::string content = "<bank page>";
    std::optional<ResponseError> failure;
    // Indexed by position in `calls`, with both kinds of page counted together: {0, 500} lets the
    // first fetch answer at once and makes the second take 500, whichever kinds they are.
    std::vector<std::int64_t> latencies;
    std::shared_ptr<Threeds2Repository> threeds2Through;

private:
    boost::asio::awaitable<void> takeTime() {
        // Fixed before the sleep, while this fetch is still the last entry; fetches that start
        // meanwhile do not shift it.
        const std::size_t index = calls.size() - 1;
        if (index < latencies.size() && latencies[index] > 0) co_await clock_.sleep(latencies[index]);
    }

    Response<std::string> answer_() const {
        // A set failure wins over the content, which is then ignored.
        if (failure) return *failure;
        return Response<std::string>::success(content);
    }

    Clock& clock_;
};

// Notes a send as one line of name=value pairs joined by commas and answers without any delay, so
// no clock is needed. A success carries a null payload.
class RecordingClarificationRepository final : public ClarificationRepository {
public:
    boost::asio::awaitable<Response<SendClarificationResponse>> send(Values values) override {
        std::string call;
        // The comma goes in only once the line has text: values a=1 and b=2 give "a=1,b=2", and an
        // empty list gives an empty line. Entries are dereferenced, so none may be null.
        for (const auto& value : values) call += (call.empty() ? "" : ",") + value->name + "=" + value->value;
        calls.push_back(std::move(call));
        // Checked after recording, so a send that fails still counts as a call.
        if (failure) {
            Response<SendClarificationResponse> error = *failure;
            co_return error;
        }
        auto answer = Response<SendClarificationResponse>::success(SendClarificationResponse(nullptr));
        co_return answer;
    }

    std::vector<std::string> calls;
    std::optional<ResponseError> failure;
};

// The notification has no arguments, so its time is the whole record; the size of callTimes tells
// how often it was sent.
class RecordingProcessRepository final : public ProcessRepository {
public:
    explicit RecordingProcessRepository(Clock& clock) : clock_(clock) {}

    boost::asio::awaitable<Response<Unit>> processNotification() override {
        callTimes.push_back(clock_.now());
        if (latency > 0) co_await clock_.sleep(latency);
        // Read after the wait, so a test can turn a pending notification into a failure.
        if (failure) {
            Response<Unit> error = *failure;
            co_return error;
        }
        auto answer = Response<Unit>::success(Unit{});
        co_return answer;
    }

    std::vector<std::int64_t> callTimes;
    std::optional<ResponseError> failure;
    // Time each answer takes to arrive.
    std::int64_t latency = 0;

private:
    Clock& clock_;
};

// Writes every report as one line of text, with the virtual time it came at.
class RecordingDelegate final : public PaymentStatusDelegate {
public:
    explicit RecordingDelegate(Clock& clock) : clock_(clock) {}

    void onThreeDSecure(std::shared_ptr<const ThreeDSecurePage> page, bool isCascading,
                        std::shared_ptr<Payment>) override {
        // The line reads "3ds <type> <loadUrl> -> <returnUrl> <content>", with " cascading" added
        // at the end only for a cascading page. The payment is left out, here and in the other
        // callbacks.
        add("3ds " + std::string(name(page->type)) + " " + orNull(page->loadUrl) + " -> " + orNull(page->returnUrl) +
            " " + orNull(page->content) + (isCascading ? " cascading" : ""));
    }
    void onThreeDSecureRedirectComplete() override { add("redirect complete"); }
    void onClarificationFields(ClarificationFields fields, std::shared_ptr<Payment>) override {
        std::string names;
        // Only field names are kept, in the order received; no fields at all gives "clarification
        // []".
        for (const auto& field : fields) names += (names.empty() ? "" : ",") + field->name;
        add("clarification [" + names + "]");
    }
    void onStatusChanged(PaymentStatus status, std::shared_ptr<Payment>) override {
        add("status " + std::string(name(status)));
    }
    void onCompleteWithSuccess(std::shared_ptr<Payment>) override { add("success"); }
    void onCompleteWithDecline(bool isTryAgain, std::optional<std::string> paymentMessage,
                               std::shared_ptr<Payment>) override {
        // Both outcomes arrive through this one callback, and the first words tell them apart:
        // "try again null" or "decline null" when no message came.
        add(std::string(isTryAgain ? "try again " : "decline ") + orNull(paymentMessage));
    }
    void onError(ErrorCode code, const std::string& message) override {
        add("error " + std::string(name(code)) + " " + message);
    }
    void onThreeDSecurePageError(ErrorCode code, const std::string& message) override {
        add("page error " + std::string(name(code)) + " " + message);
    }

    std::vector<std::string> events;
    std::vector<std::int64_t> times;
    // What the host does on hearing an event, inside the callback.
    std::function<void(const std::string&)> onEvent;

private:
    // Records first and calls the hook last, so the hook finds its own event already stored, and
    // callbacks it triggers are appended after it. Both lists grow together, so events[i] happened
    // at times[i]. The event is copied into the list because the hook still needs it, and a
    // reference into `events` could dangle if a nested callback made the vector grow.
    void add(std::string event) {
        events.push_back(event);
        times.push_back(clock_.now());
        if (onEvent) onEvent(event);
    }

    Clock& clock_;
};

}  // namespace tazu::core::testing

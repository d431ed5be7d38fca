/*
 * Checks PaymentApiDataSourceImpl from the call down to the bytes sent: path, body, session id and
 * headers, then how answers and failures turn into a Response, when an attempt is repeated, and
 * how cancellation ends a call. Most tests use a real CurlTransport against a local HTTPS server;
 * the one on retry timing uses a fake transport and a fake clock. A test scripts the reply,
 * reports connectivity to its session stack, runs the call, and then compares the server's
 * recorded requests with the stack's recorded waits.
 */
#include "TazuCore/data/source/network/PaymentApiDataSourceImpl.h"

#include <gtest/gtest.h>

#include <functional>

#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/system/system_error.hpp>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/runtime/FakeClock.h"
#include "TazuCore/network/HttpFailureException.h"
#include "TazuCore/network/transport/CurlTransport.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/RestSessionStack.h"
#include "tests/support/RunCoroutine.h"
#include "tests/support/TestHttpsServer.h"

namespace tazu::core {
namespace {

using namespace std::chrono_literals;
using test::ScriptedReply;

const std::string kInit = "/v2/init";
const std::string kStatus = "/v2/status";
const std::string kSale = "/v2/card/sale";

// Takes the record by value and returns the changed copy, so a temporary can be completed in
// place, once for the call and once more for the expected body.
template <typename Request>
Request withPaymentId(Request request) {
    request.paymentId = "p-1";
    return request;
}

// The record as the data source writes it, with the session id as its last key.
std::string withSid(std::string written) {
    // Needs the text of a JSON object ending in "}". The closing brace is cut off and the id
    // appended, with a comma unless the object was empty: {"a":1} becomes {"a":1,"sid":"S-42"} and
    // {} becomes {"sid":"S-42"}.
    written.pop_back();
    return written + (written == "{" ? "" : ",") + R"("sid":"S-42"})";
}

class PaymentApiDataSourceImplTest : public ::testing::Test {
protected:
    PaymentApiDataSourceImplTest() { server.on(kStatus, ScriptedReply::json(R"({"status":"success"})")); }

    // Gives a new transport on each call, all of them leading to the fixture's server, so a test
    // can build a second session stack with its own settings.
    std::shared_ptr<CurlTransport> realTransport() { return std::make_shared<CurlTransport>(server.transportOptions()); }

    // Works on the stack passed in, not on the fixture's member, because several tests need a
    // session with its own connectivity, configuration or stored id.
    PaymentApiDataSourceImpl dataSource(const test::RestSessionStack& stack) {
        return PaymentApiDataSourceImpl(stack.apiNetworkClient, stack.json, stack.apiEndpoints, stack.sleep);
    }

    // Drives the call on the fixture's io_context until it has a result. With the default empty
    // slot the call cannot be cancelled from outside.
    template <typename T>
    Response<T> run(boost::asio::awaitable<Response<T>> call, boost::asio::cancellation_slot slot = {}) {
        return test::runCoroutine(io, std::move(call), slot);
    }

    boost::asio::io_context io;
    test::TestHttpsServer server;
    // Depends on server being declared before it: realTransport() reads the server's options while
    // the members are being initialised.
    test::RestSessionStack stack{realTransport()};
};

TEST_F(PaymentApiDataSourceImplTest, EveryOperationPostsItsRecordToItsPathWithTheSessionIdWhereThePathSays) {
    const Json& json = *stack.json;
    auto source = dataSource(stack);
    ApiInitRequest init;
    init.paymentId = "p-1";
    init.signature = "SIGNATURE";
    ApiStatusRequest status("card", 1);
    ApiAccountRemoveRequest remove(7);
    ApiSendClarificationFieldsRequest clarification(OrderedMap<std::string, std::string>{{"city", "Riga"}});
    const std::string form = "application/x-www-form-urlencoded; charset=UTF-8";
    struct Row {
        std::string path;
        std::function<bool()> call;
        std::string expectedBody;
        std::string expectedQuery;
        std::string expectedContentType = "application/json";
    };
    // Generic because the operations return different Response types; reducing them to a bool lets
    // one table hold them all.
    auto ok = [this](auto call) { return run(std::move(call)).isSuccess(); };
    // Three ways of handling the session id appear here. init is sent without it,
    // processNotification carries it in the query next to a fixed form body, and the other
    // operations have it as the last key of their JSON body.
    std::vector<Row> rows{
        {kInit, [&] { return ok(source.init(init)); }, json.encodeToString(init), ""},
        {"/v2/customer/account-delete", [&] { return ok(source.accountRemove(remove)); },
         withSid(json.encodeToString(remove)), ""},
        {kSale, [&] { return ok(source.cardSale(withPaymentId(ApiCardSaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiCardSaleRequest()))), ""},
        {"/v2/card/auth", [&] { return ok(source.cardAuth(withPaymentId(ApiCardSaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiCardSaleRequest()))), ""},
        {"/v2/card/verify", [&] { return ok(source.cardVerify(withPaymentId(ApiCardVerifyRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiCardVerifyRequest()))), ""},
        {"/v2/card/tokenize", [&] { return ok(source.cardTokenize(ApiCardTokenizeRequest())); },
         withSid(json.encodeToString(ApiCardTokenizeRequest())), ""},
        {"/v2/card/sale-saved", [&] { return ok(source.savedCardSale(withPaymentId(ApiSavedCardSaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiSavedCardSaleRequest()))), ""},
        {"/v2/card/auth-saved", [&] { return ok(source.savedCardAuth(withPaymentId(ApiSavedCardSaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiSavedCardSaleRequest()))), ""},
        {"/v2/card/sale-token", [&] { return ok(source.cardTokenSale(withPaymentId(ApiCardSaleTokenRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiCardSaleTokenRequest()))), ""},
        {"/v2/card/auth-token", [&] { return ok(source.cardTokenAuth(withPaymentId(ApiCardSaleTokenRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiCardSaleTokenRequest()))), ""},
        {kStatus, [&] { return ok(source.status(status)); }, withSid(json.encodeToString(status)), ""},
        {"/v2/clarification", [&] { return ok(source.sendClarificationFields(clarification)); },
         withSid(json.encodeToString(clarification)), ""},
        {"/v2/google-pay/sale", [&] { return ok(source.gpaySale(withPaymentId(ApiGooglePaySaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiGooglePaySaleRequest()))), ""},
        {"/v2/google-pay/auth", [&] { return ok(source.gpayAuth(withPaymentId(ApiGooglePayAuthRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiGooglePayAuthRequest()))), ""},
        {"/v2/google-pay/verify", [&] { return ok(source.gpayVerify(withPaymentId(ApiGooglePayVerifyRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiGooglePayVerifyRequest()))), ""},
        {"/v2/apple-pay/sale", [&] { return ok(source.applePaySale(withPaymentId(ApiApplePaySaleRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiApplePaySaleRequest()))), ""},
        {"/v2/apple-pay/auth", [&] { return ok(source.applePayAuth(withPaymentId(ApiApplePayAuthRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiApplePayAuthRequest()))), ""},
        {"/v2/apple-pay/verify", [&] { return ok(source.applePayVerify(withPaymentId(ApiApplePayVerifyRequest()))); },
         withSid(json.encodeToString(withPaymentId(ApiApplePayVerifyRequest()))), ""},
        {"/v2/process/notification", [&] { return ok(source.processNotification()); }, "timeout=true", "sid=S-42",
         form},
    };
    for (const auto& row : rows) {
        // The answer carries more than the records read: it is still a success.
        server.on(row.path, ScriptedReply::json(R"({"status":"success","errors":[],"extra":{"a":1}})", 500));
        // The reply is sent with status 500, so success here also shows that a readable JSON body
        // counts for more than the status. A failure has to stop the test, since back() would
        // otherwise describe an earlier request or an empty list.
        ASSERT_TRUE(row.call()) << row.path;
        auto seen = server.requests().back();
        EXPECT_EQ(seen.method, "POST") << row.path;
        EXPECT_EQ(seen.path, row.path);
        EXPECT_EQ(seen.header("Host"), "api.example.test") << row.path;
        EXPECT_EQ(seen.query, row.expectedQuery) << row.path;
        EXPECT_EQ(seen.body, row.expectedBody) << row.path;
        // Compares the whole list of values, so a Content-Type sent twice fails even if both are
        // right.
        EXPECT_EQ(seen.headerValues("Content-Type"), std::vector<std::string>{row.expectedContentType}) << row.path;
    }
    // One request per row in total: no operation sent a second one unnoticed.
    EXPECT_EQ(server.requests().size(), rows.size());
    // Request 0 is init and request 2 is the card sale, following the order of the rows. These two
    // checks prove that the fields set above reach the body, which comparing two encodings of the
    // same record would not show.
    EXPECT_NE(server.requests().front().body.find("SIGNATURE"), std::string::npos);
    EXPECT_NE(server.requests().at(2).body.find(R"("p-1")"), std::string::npos);
}

TEST_F(PaymentApiDataSourceImplTest, SendsItsContentTypeFirstAndThenTheSessionHeadersInTheirOrder) {
    server.on(kInit, ScriptedReply::json("{}"));
    ASSERT_TRUE(run(dataSource(stack).init(ApiInitRequest())).isSuccess());
    // Held in a local so that the headers stay alive for the whole loop.
    const auto requests = server.requests();
    std::vector<std::string> ours;
    for (const auto& h : requests.back().headers) {
        // Keeps our own headers in the order received and passes over those added by the
        // transport, such as Host.
        if (h.name == "Content-Type" || test::sessionHeaders().contains(h.name)) ours.push_back(h.name + ": " + h.value);
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type: application/json", "X-User-Agent: SDK/1.0",
                                              "X-Screen-Res: 390x844", "X-Language: en", "Accept-Language: en"}));
}

TEST_F(PaymentApiDataSourceImplTest, TheInitAnswerReadsWithEmptyListsForItsMaps) {
    // The shapes are swapped on purpose: the maps arrive as [] and paymentMethods as {}. Reading
    // must still succeed, and translations must come out as an empty map, not as a missing one.
    server.on(kInit, ScriptedReply::json(R"({"sid":"S-1","translations":[],"cardTypes":[],"paymentMethods":{}})"));
    auto answer = run(dataSource(stack).init(ApiInitRequest()));
    ASSERT_TRUE(answer.isSuccess()) << answer.error().message().value_or("");
    EXPECT_EQ(answer.data().sid, "S-1");
    ASSERT_TRUE(answer.data().translations);
    EXPECT_TRUE(answer.data().translations->empty());
}

// Describes a failure by the two ends of its message, because the middle depends on the parser or
// the transport. An empty start or end matches any message.
struct ExpectedError {
    std::string exception;  // simple name
    ErrorCode code;
    std::string messageStart;
    std::string messageEnd;
};

TEST_F(PaymentApiDataSourceImplTest, FailuresBecomeTheNetworkErrorOfTheirKind) {
    const std::string offline = "Network is not available for http request";
    struct Row {
        std::string name;
        ScriptedReply reply;
        std::optional<PathStatus> connectivity;  // none: the monitor has not reported yet
        std::optional<ExpectedError> expected;   // none: success
        std::size_t expectedAttempts = 1;
    };
    const std::string parsing = "Not possible to parse content from method: /v2/status - ";
    // The body decides first. Readable JSON is a success even with status 500, and unreadable JSON
    // is a parsing error that is not retried, even offline. With no JSON or no answer,
    // connectivity decides: online, or not yet reported, gives NetworkException after one attempt,
    // while offline gives 8 attempts and then NetworkIsNotAvailableException.
    std::vector<Row> rows{
        {"500 with a readable answer", ScriptedReply::json(R"({"status":"error","errors":["x"]})", 500),
         PathStatus::Satisfied, std::nullopt},
        {"missing required key",
         ScriptedReply::json(R"({"status":"success","payment":{"clarification_fields":[{"validator":"Email"}]}})"),
         PathStatus::Satisfied,
         ExpectedError{"ServerContentParsingException", ErrorCode::ServerContentParsingError, parsing, "}"}},
        {"malformed JSON, offline", ScriptedReply::json(R"({"status":)"), PathStatus::Unsatisfied,
         ExpectedError{"ServerContentParsingException", ErrorCode::ServerContentParsingError, parsing, "}"}},
        {"empty JSON answer", ScriptedReply::json(""), PathStatus::Satisfied,
         ExpectedError{"ServerContentParsingException", ErrorCode::ServerContentParsingError, parsing, "}"}},
        {"HTML answer, online", ScriptedReply::html("<html>maintenance</html>", 502), PathStatus::Satisfied,
         ExpectedError{"NetworkException", ErrorCode::NetworkError, "No JSON content in the answer (status 502", ")"}},
        {"HTML answer, before the first report", ScriptedReply::html("<html>maintenance</html>"), std::nullopt,
         ExpectedError{"NetworkException", ErrorCode::NetworkError, "No JSON content", ")"}},
        {"HTML answer, offline", ScriptedReply::html("<html>maintenance</html>"), PathStatus::Unsatisfied,
         ExpectedError{"NetworkIsNotAvailableException", ErrorCode::NetworkIsNotAvailable, offline, ""}, 8},
        {"connection closed, online", ScriptedReply::close(), PathStatus::Satisfied,
         ExpectedError{"NetworkException", ErrorCode::NetworkError, "", ""}},
        {"connection closed, offline", ScriptedReply::close(), PathStatus::Unsatisfied,
         ExpectedError{"NetworkIsNotAvailableException", ErrorCode::NetworkIsNotAvailable, offline, ""}, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A server and a session for each row keep the counts apart and let the row without a
        // report start with a monitor that has not reported.
        test::TestHttpsServer fresh;
        fresh.on(kStatus, row.reply);
        test::RestSessionStack session(std::make_shared<CurlTransport>(fresh.transportOptions()));
        if (row.connectivity) session.report(*row.connectivity);
        auto answer = run(dataSource(session).status(ApiStatusRequest()));
        EXPECT_EQ(fresh.requestCount(kStatus), row.expectedAttempts);
        // One attempt gives an empty list; 8 attempts give seven waits of 5000 ms, 35 seconds in
        // all.
        EXPECT_EQ(session.waits, std::vector<std::chrono::milliseconds>(row.expectedAttempts - 1, 5000ms));
        if (!row.expected) {
            ASSERT_TRUE(answer.isSuccess()) << answer.error().message().value_or("");
            // A status of "error" inside the JSON is data for the caller and does not make the
            // Response an error.
            EXPECT_EQ(answer.data().status, "error");
            continue;
        }
        ASSERT_TRUE(answer.isError());
        const auto& error = answer.error();
        EXPECT_TRUE(error.isNetwork());
        EXPECT_EQ(error.exception()->simpleName(), row.expected->exception);
        EXPECT_EQ(ErrorCodeCompanion::from(error.exception()), row.expected->code);
        const std::string message = error.message().value_or("");
        // The two fallbacks differ, "" and "(none)", so a message missing on both sides fails here
        // and does not pass as equal.
        EXPECT_EQ(message, error.exception()->message().value_or("(none)"));
        EXPECT_FALSE(message.empty());
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(message.rfind(row.expected->messageStart, 0), 0u) << message;
        // The size is compared first because a message shorter than the expected end would make
        // the subtraction wrap around.
        EXPECT_TRUE(message.size() >= row.expected->messageEnd.size() &&
                    message.compare(message.size() - row.expected->messageEnd.size(), std::string::npos,
                                    row.expected->messageEnd) == 0)
            << message;
    }
}

TEST_F(PaymentApiDataSourceImplTest, AWholeRequestTimeOutIsATimeOutAndIsNotRetried) {
    server.on(kSale, ScriptedReply::hold());
    HttpClientConfig quick;
    // The server holds the request without answering, so this limit is what ends the call; the
    // same 150 ms then appears in the error message.
    quick.timeouts.request = 150ms;
    test::RestSessionStack session(realTransport(), quick);
    // Offline is the state in which other failures are repeated, so the single request and the
    // empty waits below show that a time-out is exempt.
    session.report(PathStatus::Unsatisfied);
    auto answer = run(dataSource(session).cardSale(ApiCardSaleRequest()));
    ASSERT_TRUE(answer.isError());
    auto timeout = std::dynamic_pointer_cast<const NetworkTimeoutException>(answer.error().exception());
    ASSERT_TRUE(timeout);
    EXPECT_EQ(timeout->method(), kSale);
    EXPECT_EQ(answer.error().message(), "Request timeout has expired [request_timeout=150 ms]");
    EXPECT_EQ(ErrorCodeCompanion::from(timeout), ErrorCode::NetworkTimeout);
    // The transport's own failure has to stay reachable as the cause, with its kind intact.
    auto cause = std::dynamic_pointer_cast<const HttpFailureException>(timeout->cause());
    ASSERT_TRUE(cause);
    EXPECT_EQ(cause->kind(), HttpFailureKind::RequestTimeout);
    EXPECT_EQ(server.requestCount(kSale), 1u);
    EXPECT_TRUE(session.waits.empty());
}

TEST_F(PaymentApiDataSourceImplTest, WithoutSessionIdNothingIsSentAndNothingIsRetried) {
    for (auto connectivity : {PathStatus::Satisfied, PathStatus::Unsatisfied}) {
        test::RestSessionStack session(realTransport());
        // Removes the stored session id, which has to happen before the calls below.
        session.sessionStorage->clear();
        session.report(connectivity);
        auto source = dataSource(session);
        // Tries both places for the id, the query of processNotification and the JSON body of
        // cardSale.
        auto notification = run(source.processNotification());
        auto sale = run(source.cardSale(ApiCardSaleRequest()));
        ASSERT_TRUE(sale.isError());
        ASSERT_TRUE(notification.isError());
        // Pointers avoid copying the errors; they stay valid because both answers live until the
        // end of the round.
        for (const ResponseError* error : {&sale.error(), &notification.error()}) {
            EXPECT_TRUE(error->isNetwork());
            EXPECT_EQ(ErrorCodeCompanion::from(error->exception()), ErrorCode::SessionNotInitialized);
            EXPECT_EQ(error->message(), "Session not initialized");
        }
        EXPECT_TRUE(session.waits.empty());
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PaymentApiDataSourceImplTest, OnlyAnUnavailableNetworkIsRetriedEveryFiveSecondsAndInitNever) {
    const ScriptedReply broken = ScriptedReply::close();
    const ScriptedReply good = ScriptedReply::json(R"({"status":"success"})");
    struct Row {
        std::string name;
        std::string path;
        std::vector<ScriptedReply> replies;
        bool backOnlineAtSecondAttempt;
        std::size_t expectedAttempts;
        std::string expectedException;  // empty: success
    };
    // A single broken reply serves all the attempts of a row, so the first row fails 8 times. In
    // the third row three failures lead to three waits, and the fourth attempt reads the good
    // reply.
    std::vector<Row> rows{
        {"offline throughout", kSale, {broken}, false, 8, "NetworkIsNotAvailableException"},
        {"init is tried once", kInit, {broken}, false, 1, "NetworkIsNotAvailableException"},
        {"fourth attempt succeeds", kSale, {broken, broken, broken, good}, false, 4, ""},
        {"network back, still failing", kSale, {broken}, true, 2, "NetworkException"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::TestHttpsServer fresh;
        fresh.onSequence(row.path, row.replies);
        test::RestSessionStack session(std::make_shared<CurlTransport>(fresh.transportOptions()));
        session.report(PathStatus::Unsatisfied);
        if (row.backOnlineAtSecondAttempt) {
            // Connectivity changes while the second request is in progress, so its failure is
            // judged as online: the call ends with NetworkException after 2 attempts. This relies
            // on the server counting a request before it calls the hook.
            fresh.onRequestReceived([&session, &fresh, path = row.path](const test::RecordedRequest&) {
                if (fresh.requestCount(path) == 2) session.report(PathStatus::Satisfied);
            });
        }
        auto source = dataSource(session);
        // The two operations answer with different types, so only the error is carried out of the
        // branches.
        std::optional<ResponseError> error;
        if (row.path == kInit) {
            auto answer = run(source.init(ApiInitRequest()));
            if (answer.isError()) error = answer.error();
        } else {
            auto answer = run(source.cardSale(ApiCardSaleRequest()));
            if (answer.isError()) error = answer.error();
        }
        EXPECT_EQ(fresh.requestCount(row.path), row.expectedAttempts);
        EXPECT_EQ(session.waits, std::vector<std::chrono::milliseconds>(row.expectedAttempts - 1, 5000ms));
        EXPECT_EQ(error ? std::string(error->exception()->simpleName()) : std::string(), row.expectedException);
        // Every attempt sends the text written once, with the id stored at that moment.
        for (const auto& seen : fresh.requests()) EXPECT_EQ(seen.body, fresh.requests().front().body);
    }
}

TEST_F(PaymentApiDataSourceImplTest, RetryWaitsRunOnTheSessionClock) {
    boost::asio::io_context virtualIo;
    auto clock = std::make_shared<FakeClock>(virtualIo);
    // Two failed connections and then an answer, which means exactly two waits before the call
    // succeeds.
    auto transport = std::make_shared<test::FakeHttpTransport>(
        std::vector<HttpResult>{test::connectFailure(), test::connectFailure(), test::jsonResponse("{}")});
    test::RestSessionStack session(transport);
    session.report(PathStatus::Unsatisfied);
    // Built directly, not through dataSource(), so that the waits use the fake clock and not the
    // stack's sleep.
    PaymentApiDataSourceImpl source(session.apiNetworkClient, session.json, session.apiEndpoints, clockSleep(clock));

    // Filled in through a pointer when the coroutine ends, so it has to outlive the spawned call.
    std::optional<Response<ApiSaleResponse>> answer;
    boost::asio::co_spawn(virtualIo, test::storeResult(source.cardSale(ApiCardSaleRequest()), &answer),
                          boost::asio::detached);
    // Runs the first attempt up to its wait; until then the spawned call is merely queued on
    // virtualIo.
    clock->runUntilIdle();
    EXPECT_EQ(transport->sent().size(), 1u);
    // Stops 1 ms short of the wait to pin its length: nothing is sent at 4999 ms, and the second
    // attempt goes out at 5000 ms.
    clock->advance(4999);
    EXPECT_EQ(transport->sent().size(), 1u);
    clock->advance(1);
    EXPECT_EQ(transport->sent().size(), 2u);
    EXPECT_FALSE(answer);
    clock->advance(5000);
    EXPECT_EQ(transport->sent().size(), 3u);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isSuccess());
}

TEST_F(PaymentApiDataSourceImplTest, CancellingDuringATransferOrARetryWaitEndsTheCallWithoutAValue) {
    boost::asio::cancellation_signal cancel;
    // Posts the signal so that it is emitted from io's loop and not from inside the hook or the
    // sleep function. In the second case this lets the wait begin before it is cancelled.
    auto cancelSoon = [&] { boost::asio::post(io, [&] { cancel.emit(boost::asio::cancellation_type::terminal); }); };
    // Cancellation has to arrive as an exception carrying operation_aborted, not as a Response
    // holding an error. An exception of another type is not caught here and fails the test.
    auto expectCancelled = [&](auto call) {
        try {
            run(std::move(call), cancel.slot());
            ADD_FAILURE() << "a cancelled call must not return a value";
        } catch (const boost::system::system_error& e) {
            EXPECT_EQ(e.code(), boost::asio::error::operation_aborted);
        }
    };

    // During the transfer: the server holds the request.
    server.on(kSale, ScriptedReply::hold());
    server.onRequestReceived([&](const test::RecordedRequest&) { cancelSoon(); });
    // Offline makes failures repeatable, so the empty waits below show that a cancelled transfer
    // is not taken for a network failure.
    stack.report(PathStatus::Unsatisfied);
    expectCancelled(dataSource(stack).cardSale(ApiCardSaleRequest()));
    EXPECT_EQ(server.requestCount(kSale), 1u);
    EXPECT_TRUE(stack.waits.empty());

    // During the wait after an attempt that failed while offline; the clock never moves.
    server.onRequestReceived(nullptr);
    // With the hook removed, the transfer fails without being cancelled. The stack is still
    // offline from the first half, so the failure leads to a retry wait.
    server.on(kSale, ScriptedReply::close());
    auto clock = std::make_shared<FakeClock>(io);
    std::vector<std::chrono::milliseconds> waits;
    // Records the wait, queues the cancellation and then returns a sleep on a clock that nobody
    // advances, so the signal is the only thing that can end it.
    SleepFunction sleepThenCancel = [&](std::chrono::milliseconds wait) {
        waits.push_back(wait);
        cancelSoon();
        return clock->sleep(wait.count());
    };
    PaymentApiDataSourceImpl waiting(stack.apiNetworkClient, stack.json, stack.apiEndpoints, sleepThenCancel);
    expectCancelled(waiting.cardSale(ApiCardSaleRequest()));
    // The count includes the request from the first half, so 2 means a single attempt here and
    // none after the cancelled wait.
    EXPECT_EQ(server.requestCount(kSale), 2u);
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>{5000ms});
}

}  // namespace
}  // namespace tazu::core

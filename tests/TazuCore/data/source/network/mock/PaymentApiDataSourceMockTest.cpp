/*
 * Tests the payment mock, which answers init from a scenario and status polls from a script of
 * statuses with durations. The fixture drives it on a virtual clock: use() builds a source from a
 * config, start() spawns a call, and answer() also demands a reply without time passing. A
 * payment-creating call starts the time of the current status; each poll answers that status and
 * moves on once its duration has been exceeded. Most tests therefore call use(), then sale(), then
 * alternate between advancing the clock and polling.
 */
#include "TazuCore/data/source/network/mock/PaymentApiDataSourceMock.h"

// GCC 12 takes Asio's recycling allocator of coroutine frames for a mismatched new/delete pair
// once the frame functions are inlined; the pair does match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/exceptions/ServerExceptions.h"
#include "TazuCore/base/exceptions/StandardExceptions.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "TazuCore/mock/TAZUCoreMockConfig.h"
#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockAwaiting3dsResultStatus.h"
#include "TazuCore/mock/payment/statuses/MockErrorStatus.h"
#include "TazuCore/mock/payment/statuses/MockStatuses.h"
#include "TazuCore/utils/json/Json.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

using Statuses = MockPaymentStatusesConfig::Statuses;
template <typename T>
using Call = PaymentApiDataSource::Call<T>;

// The monotonic clock counts from boot, far from 0; the script's "no sale yet" time is 0.
constexpr std::int64_t kBoot = 3'600'000;

// The script is moved into the config. An empty list is allowed and gives a script that is
// exhausted at the first poll.
std::shared_ptr<const TAZUCoreMockConfig> scriptConfig(Statuses statuses) {
    return std::make_shared<const TAZUCoreMockConfig>(
        std::make_shared<const MockInitConfig>(MockInitCustomerFieldsConfig::None),
        std::make_shared<const MockPaymentStatusesConfig>(std::move(statuses)));
}

// The statuses part stays null, so a source built from this config can answer init, while its
// status polls fail as exhausted.
std::shared_ptr<const TAZUCoreMockConfig> initConfig(std::int64_t timeoutMillis, bool returnPayment,
                                                     MockInitCustomerFieldsConfig fields) {
    return std::make_shared<const TAZUCoreMockConfig>(
        std::make_shared<const MockInitConfig>(Duration::millis(timeoutMillis), returnPayment, fields), nullptr);
}

// A status answer in one line: the payment's status, or the failure's type and message.
std::string outcome(const Response<ApiStatusResponse>& answer) {
    // An exhausted script, for example, reads "general IllegalStateException: Mock status script
    // is exhausted", so the tests can compare successes and failures as plain strings.
    if (const auto* error = answer.errorOrNull()) {
        return std::string(error->isGeneral() ? "general " : "network ")
            .append(error->exception()->simpleName())
            .append(": ")
            .append(error->exception()->message().value_or("-"));
    }
    const auto& payment = answer.data().payment;
    return payment ? payment->status.value_or("<no status>") : "<no payment>";
}

// Every failure of the mock is a general error without a message of its own.
template <typename T>
void expectGeneralFailure(const Response<T>& answer, const std::string& message, ErrorCode code) {
    // A failed assertion leaves this helper alone and not the calling test, so a caller that goes
    // on to use the error has to check it again.
    ASSERT_TRUE(answer.isError());
    EXPECT_TRUE(answer.error().isGeneral());
    EXPECT_EQ(answer.error().message(), std::nullopt);
    EXPECT_EQ(answer.error().exception()->message(), message);
    EXPECT_EQ(ErrorCodeCompanion::from(answer.error().exception()), code);
}

template <typename T>
boost::asio::awaitable<void> collect(Call<T> call, std::shared_ptr<std::optional<Response<T>>> slot) {
    // Both parameters are taken by value, so the coroutine frame owns the call and a share of the
    // slot until the answer has arrived, whatever the caller has released by then.
    Response<T> answer = co_await std::move(call);
    slot->emplace(std::move(answer));
}

struct PaymentApiDataSourceMockTest : ::testing::Test {
    testing::VirtualRuntime rt;
    // Refers into rt, so rt must stay declared before it; members are initialized in the order of
    // their declaration.
    FakeClock& clock = *rt.clock;
    std::shared_ptr<const Json> json = std::make_shared<const Json>();
    std::unique_ptr<PaymentApiDataSourceMock> source;

    // Puts the clock 3,600,000 ms away from 0, far beyond the durations in these scripts. A status
    // whose time was never started thus counts as long over, which the tests of polls before a
    // sale depend on.
    PaymentApiDataSourceMockTest() { clock.advance(kBoot); }

    void use(std::shared_ptr<const TAZUCoreMockConfig> config) {
        // Replaces the previous source and with it the progress through the script. The clock is
        // shared and is not reset, so time runs on from one source to the next.
        source = std::make_unique<PaymentApiDataSourceMock>(std::move(config), json, rt.clock);
    }

    // Starts the call; the returned slot fills once it answers.
    template <typename T>
    std::shared_ptr<std::optional<Response<T>>> start(std::function<Call<T>(PaymentApiDataSourceMock&)> call) {
        auto slot = std::make_shared<std::optional<Response<T>>>();
        // The lambda reads source when it is run, so use() must have been called before and must
        // not replace the source while the call is still pending.
        rt.spawn([this, call, slot] { return collect<T>(call(*source), slot); });
        return slot;
    }

    // Runs a call that must answer without time passing.
    template <typename T>
    Response<T> answer(std::function<Call<T>(PaymentApiDataSourceMock&)> call) {
        const auto slot = start(std::move(call));
        // Runs what is ready and leaves the time as it is, so a call waiting on a timer stays
        // unanswered.
        clock.runUntilIdle();
        EXPECT_TRUE(slot->has_value()) << "the call did not answer at once";
        // A fatal assertion cannot be used in a function that returns a value, so a missing answer
        // is recorded above and replaced by an error, which avoids reading an empty slot.
        if (!slot->has_value()) return ResponseError::general(std::make_shared<const Exception>("no answer"));
        return std::move(**slot);
    }

    // Stands for any payment-creating call; the tests use it to start the time of the script's
    // current status.
    Response<ApiSaleResponse> sale() {
        return answer<ApiSaleResponse>([](auto& s) { return s.cardSale(ApiCardSaleRequest()); });
    }
    // Asks for the status once. The answer may be the last one of the current status, so polling
    // changes the state and two polls in a row can differ.
    std::string poll() {
        return outcome(answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); }));
    }
};

TEST_F(PaymentApiDataSourceMockTest, InitAnswersTheSampleOfItsScenarioWithAllWinningOverReturnPayment) {
    struct Row {
        std::string name;
        bool returnPayment;
        MockInitCustomerFieldsConfig fields;
        std::string_view sample;
    };
    const std::vector<Row> rows{
        {"plain", false, MockInitCustomerFieldsConfig::None, mock::response::InitJson},
        {"with payment", true, MockInitCustomerFieldsConfig::None, mock::response::InitWithPayment},
        {"all fields", false, MockInitCustomerFieldsConfig::All, mock::response::InitWithCustomerFieldsAll},
        {"all fields wins", true, MockInitCustomerFieldsConfig::All, mock::response::InitWithCustomerFieldsAll},
    };
    for (const auto& row : rows) {
        // A timeout of 0 lets init answer without the clock moving, as answer() requires.
        use(initConfig(0, row.returnPayment, row.fields));
        const auto init = answer<ApiInitResponse>([](auto& s) { return s.init(ApiInitRequest()); });
        ASSERT_TRUE(init.isSuccess()) << row.name;
        const auto expected = json->decodeFromString<ApiInitResponse>(row.sample);
        ASSERT_TRUE(expected.ok()) << row.name;
        // The sample is decoded and encoded again before comparing, so formatting and keys that
        // the model does not keep have no influence.
        EXPECT_EQ(json->encodeToString(init.data()), json->encodeToString(*expected)) << row.name;
    }
}

TEST_F(PaymentApiDataSourceMockTest, InitAnswersOnlyOnceItsTimeoutHasPassed) {
    use(initConfig(1500, false, MockInitCustomerFieldsConfig::None));
    const auto slot = start<ApiInitResponse>([](auto& s) { return s.init(ApiInitRequest()); });
    // Lets the call reach its wait before time moves, so that the 1500 ms count from now: nothing
    // at 1499 ms, the answer at 1500 ms.
    clock.runUntilIdle();
    EXPECT_FALSE(slot->has_value());
    clock.advance(1499);
    EXPECT_FALSE(slot->has_value());
    clock.advance(1);
    ASSERT_TRUE(slot->has_value());
    EXPECT_TRUE((*slot)->isSuccess());
}

TEST_F(PaymentApiDataSourceMockTest, InitWithoutScenarioFailsAtOnce) {
    // Covers a config without an init part as well as no config at all; both have to give the same
    // error.
    const std::vector<std::shared_ptr<const TAZUCoreMockConfig>> configs{
        std::make_shared<const TAZUCoreMockConfig>(nullptr, nullptr), nullptr};
    for (const auto& config : configs) {
        use(config);
        const auto init = answer<ApiInitResponse>([](auto& s) { return s.init(ApiInitRequest()); });
        expectGeneralFailure(init, "Init mock not initialized", ErrorCode::Unknown);
        // The helper's own assertion does not end this test, so the error is checked again before
        // it is read.
        ASSERT_TRUE(init.isError());
        EXPECT_EQ(init.error().exception()->simpleName(), "Exception");
    }
}

TEST_F(PaymentApiDataSourceMockTest, EveryPaymentCreatingCallAnswersTheSaleSample) {
    using SaleCall = std::function<Call<ApiSaleResponse>(PaymentApiDataSourceMock&)>;
    // The generic lambdas convert to one function type, so calls with different request types fit
    // in a single table. A call missing from this table is not checked for starting the status's
    // time.
    const std::vector<std::pair<std::string, SaleCall>> calls{
        {"cardSale", [](auto& s) { return s.cardSale(ApiCardSaleRequest()); }},
        {"cardAuth", [](auto& s) { return s.cardAuth(ApiCardSaleRequest()); }},
        {"cardVerify", [](auto& s) { return s.cardVerify(ApiCardVerifyRequest()); }},
        {"cardTokenize", [](auto& s) { return s.cardTokenize(ApiCardTokenizeRequest()); }},
        {"savedCardSale", [](auto& s) { return s.savedCardSale(ApiSavedCardSaleRequest()); }},
        {"savedCardAuth", [](auto& s) { return s.savedCardAuth(ApiSavedCardSaleRequest()); }},
        {"cardTokenSale", [](auto& s) { return s.cardTokenSale(ApiCardSaleTokenRequest()); }},
        {"cardTokenAuth", [](auto& s) { return s.cardTokenAuth(ApiCardSaleTokenRequest()); }},
        {"gpaySale", [](auto& s) { return s.gpaySale(ApiGooglePaySaleRequest()); }},
        {"gpayAuth", [](auto& s) { return s.gpayAuth(ApiGooglePayAuthRequest()); }},
        {"gpayVerify", [](auto& s) { return s.gpayVerify(ApiGooglePayVerifyRequest()); }},
        {"applePaySale", [](auto& s) { return s.applePaySale(ApiApplePaySaleRequest()); }},
        {"applePayAuth", [](auto& s) { return s.applePayAuth(ApiApplePayAuthRequest()); }},
        {"applePayVerify", [](auto& s) { return s.applePayVerify(ApiApplePayVerifyRequest()); }},
    };
    for (const auto& [name, call] : calls) {
        // A 3 s status polled 2 s after the call: had the call not started its time, the first
        // poll would already consume it.
        use(scriptConfig({std::make_shared<const MockProcessingStatus>(Duration::seconds(3)),
                          std::make_shared<const MockSuccessStatus>()}));
        const auto created = answer<ApiSaleResponse>(call);
        ASSERT_TRUE(created.isSuccess()) << name;
        ASSERT_TRUE(created.data().request && created.data().request->general) << name;
        EXPECT_EQ(created.data().status, "success") << name;
        EXPECT_EQ(created.data().request->general->projectId, "627") << name;
        EXPECT_EQ(created.data().request->general->paymentId, "id_1234567890") << name;
        // The elapsed time is now 2000 ms of 3000, so neither poll may end the status. Counted
        // from 0 it would be at least 3,602,000 ms, and the second poll would already answer
        // success.
        clock.advance(2000);
        EXPECT_EQ(poll(), "processing") << name;
        EXPECT_EQ(poll(), "processing") << name << ": the status's time restarted with the call";
    }
}

TEST_F(PaymentApiDataSourceMockTest, ScriptAnswersEachStatusUntilItsDurationHasPassedThenTheNext) {
    struct Step {
        // Counted from the previous poll, or from the sale for the first step, and not from the
        // start of the script.
        std::int64_t advanceMillis;
        std::string expected;
    };
    struct Row {
        std::string name;
        Statuses script;
        std::vector<Step> steps;
    };
    const std::string exhausted = "general IllegalStateException: Mock status script is exhausted";
    // A poll answers the current status first and then drops it if strictly more than its duration
    // has elapsed; the next status's time starts at that poll. In the first row the polls come at
    // 1000, 3000 and 6000 ms: the third still answers processing, but 6000 exceeds 5000, so
    // success follows. A missing duration counts as 0, so such a status survives a poll at 0 ms
    // and is answered for the last time at 1 ms.
    const std::vector<Row> rows{
        {"5 s status polled after 1, 3 and 6 s",
         {std::make_shared<const MockProcessingStatus>(Duration::seconds(5)),
          std::make_shared<const MockSuccessStatus>()},
         {{1000, "processing"}, {2000, "processing"}, {3000, "processing"}, {1, "success"}, {1, exhausted}}},
        {"2 s status holds at exactly 2 s and ends just after",
         {std::make_shared<const MockProcessingStatus>(Duration::seconds(2)),
          std::make_shared<const MockDeclineStatus>()},
         {{0, "processing"}, {2000, "processing"}, {1, "processing"}, {0, "decline"}}},
        {"statuses without a duration are answered once, 1 ms after they became current",
         {std::make_shared<const MockAwaitingClarificationStatus>(), std::make_shared<const MockSuccessStatus>()},
         {{0, "awaiting clarification"}, {1, "awaiting clarification"}, {0, "success"}, {1, "success"},
          {1, exhausted}}},
        {"a lasting status built without a duration is answered once",
         {std::make_shared<const MockProcessingStatus>(std::nullopt), std::make_shared<const MockSuccessStatus>()},
         {{5, "processing"}, {5, "success"}}},
    };
    for (const auto& row : rows) {
        use(scriptConfig(row.script));
        ASSERT_TRUE(sale().isSuccess()) << row.name;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            clock.advance(row.steps[i].advanceMillis);
            EXPECT_EQ(poll(), row.steps[i].expected) << row.name << ", poll " << i;
        }
    }
}

TEST_F(PaymentApiDataSourceMockTest, BeforeAnySaleTheHeadIsAnsweredOnceWhateverItsDuration) {
    use(scriptConfig({std::make_shared<const MockProcessingStatus>(Duration::seconds(5)),
                      std::make_shared<const MockSuccessStatus>()}));
    // No sale has set a start time, so 3,600,000 ms count as elapsed against 5000: the poll
    // answers processing once and drops it.
    EXPECT_EQ(poll(), "processing");
    clock.advance(1);
    EXPECT_EQ(poll(), "success");
    clock.advance(1);
    EXPECT_EQ(poll(), "general IllegalStateException: Mock status script is exhausted");

    use(scriptConfig({std::make_shared<const MockSuccessStatus>()}));
    EXPECT_EQ(poll(), "success");
    // No time passes between these two polls; the first one alone has used up the script.
    EXPECT_EQ(poll(), "general IllegalStateException: Mock status script is exhausted");
}

TEST_F(PaymentApiDataSourceMockTest, ANewSaleRestartsTheCurrentStatusButNeverBringsOneBack) {
    use(scriptConfig({std::make_shared<const MockProcessingStatus>(Duration::seconds(5)),
                      std::make_shared<const MockProcessingStatus>(Duration::seconds(5)),
                      std::make_shared<const MockSuccessStatus>()}));
    sale();
    clock.advance(4000);
    // Restarts the first status at 4000 ms. Without the restart, the poll at 8000 ms would find
    // 8000 ms elapsed, more than 5000, and would end the status there.
    sale();
    clock.advance(4000);
    EXPECT_EQ(poll(), "processing");  // 4 s since the second sale
    clock.advance(2000);
    EXPECT_EQ(poll(), "processing");  // ends the first status
    clock.advance(6000);
    EXPECT_EQ(poll(), "processing");  // ends the second
    // Both processing statuses are gone by now, so this sale restarts success and does not go back
    // to the head of the script.
    sale();
    clock.advance(1);
    EXPECT_EQ(poll(), "success");
}

TEST_F(PaymentApiDataSourceMockTest, EmptyOrMissingScriptAnswersADefinedInvalidStateError) {
    // An empty script, a config without a statuses part and no config at all must fail alike, even
    // after a sale.
    const std::vector<std::shared_ptr<const TAZUCoreMockConfig>> configs{
        scriptConfig({}), initConfig(0, false, MockInitCustomerFieldsConfig::None), nullptr};
    for (const auto& config : configs) {
        use(config);
        sale();
        clock.advance(10);
        const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
        expectGeneralFailure(status, "Mock status script is exhausted", ErrorCode::IllegalState);
    }
}

TEST_F(PaymentApiDataSourceMockTest, ErrorStatusesFailThePollWithTheirExceptionForTheirDuration) {
    const auto own = std::make_shared<const ServerApiException>("{}", nullptr);
    use(scriptConfig({std::make_shared<const MockNetworkIsNotAvailableStatus>(Duration::seconds(1)),
                      std::make_shared<const MockErrorStatus>(std::nullopt, own),
                      std::make_shared<const MockSuccessStatus>()}));
    sale();
    // Polls at 0, 1000 and 1001 ms after the sale. The first two stay within the 1 s duration; the
    // third exceeds it, still fails with the network error, and makes the next status current.
    for (std::int64_t advance : {0, 1000, 1}) {
        clock.advance(advance);
        const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
        expectGeneralFailure(status, "Network is not available for http request", ErrorCode::NetworkIsNotAvailable);
    }
    clock.advance(1);
    const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
    ASSERT_TRUE(status.isError());
    // Compares pointers: the poll must hand out the very exception object given to the status, not
    // a copy or a wrapper.
    EXPECT_EQ(status.error().exception(), own);
    clock.advance(1);
    EXPECT_EQ(poll(), "success");
}

TEST_F(PaymentApiDataSourceMockTest, StatusesWithoutSampleFailAsNotImplemented) {
    struct Row {
        std::shared_ptr<const MockBaseStatus> status;
        std::string message;
    };
    // These statuses have no sample answer, so the poll fails with a message that names the
    // status. A duration makes no difference: the rows include one of 1 s, one null and one that
    // is not given.
    const std::vector<Row> rows{
        {std::make_shared<const MockAwaitingCaptureStatus>(Duration::seconds(1)),
         "Not implemented mock for status awaiting capture"},
        {std::make_shared<const MockCanceledStatus>(), "Not implemented mock for status canceled"},
        {std::make_shared<const MockPartiallyRefundedStatus>(std::nullopt),
         "Not implemented mock for status partially refunded"},
    };
    for (const auto& row : rows) {
        use(scriptConfig({row.status}));
        const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
        expectGeneralFailure(status, row.message, ErrorCode::Unknown);
    }
}

TEST_F(PaymentApiDataSourceMockTest, ThreeDSecureStatusPlaysTheSampleOfItsCascadingFlag) {
    for (bool cascading : {true, false}) {
        // A new source for each flag, polled without a sale, which is enough because the first
        // poll always answers the head of the script.
        use(scriptConfig({std::make_shared<const MockAwaiting3dsResultStatus>(cascading)}));
        const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
        ASSERT_TRUE(status.isSuccess() && status.data().payment) << cascading;
        const auto& payment = *status.data().payment;
        EXPECT_EQ(payment.status, "awaiting 3ds result");
        // The flag itself has to arrive in the payment, while the ACS data with its address is
        // present in both variants.
        EXPECT_EQ(payment.cascadingWithRedirect, cascading);
        ASSERT_TRUE(payment.acs.has_value());
        EXPECT_TRUE(payment.acs->acsUrl.has_value());
    }
}

TEST_F(PaymentApiDataSourceMockTest, FullFlowsPlayTheirStatusesInOrder) {
    struct Row {
        std::shared_ptr<const TAZUCoreMockConfig> config;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows{
        {TAZUCoreMockConfig::fullSuccessFlow(Duration::seconds(2)),
         {"processing", "awaiting clarification", "processing", "success"}},
        {TAZUCoreMockConfig::fullDeclineFlow(Duration::seconds(2)),
         {"processing", "awaiting clarification", "processing", "decline"}},
    };
    for (const auto& row : rows) {
        use(row.config);
        sale();
        // Poll every 2 s, as the status use case does, and note each change of status.
        std::vector<std::string> seen;
        // The bound keeps the loop finite should a status never end. The 12 polls reach from 0 to
        // 22000 ms after the sale.
        for (int i = 0; i < 12; ++i) {
            const auto status = answer<ApiStatusResponse>([](auto& s) { return s.status(ApiStatusRequest()); });
            // A failed poll ends the walk, normally because the script is exhausted. If it comes
            // too early, the list of seen statuses is too short and the comparison after the loop
            // fails.
            if (status.isError()) break;
            ASSERT_TRUE(status.data().payment.has_value());
            EXPECT_EQ(status.data().status, "success");
            const std::string now = status.data().payment->status.value_or("");
            // Consecutive steps of the same status are separated by a clarification here.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            if (now == "awaiting clarification") {
                // The reply to the fields says processing by itself, independently of the script,
                // so the next poll may still answer awaiting clarification.
                const auto sent = answer<ApiSendClarificationFieldsResponse>(
                    [](auto& s) { return s.sendClarificationFields(ApiSendClarificationFieldsRequest()); });
                ASSERT_TRUE(sent.isSuccess() && sent.data().payment);
                EXPECT_EQ(sent.data().payment->status, "processing");
            }
            clock.advance(2000);
        }
        EXPECT_EQ(seen, row.expected);
    }
}

TEST_F(PaymentApiDataSourceMockTest, SendingClarificationLeavesTheScriptAlone) {
    use(scriptConfig({std::make_shared<const MockAwaitingClarificationStatus>(),
                      std::make_shared<const MockSuccessStatus>()}));
    sale();
    // Makes 1 ms elapse, enough to end a status without a duration at its next poll. Had the sends
    // below restarted its time, that poll would find 0 ms and keep it; had they consumed it, the
    // poll would answer success.
    clock.advance(1);
    for (int i = 0; i < 3; ++i) {
        answer<ApiSendClarificationFieldsResponse>(
            [](auto& s) { return s.sendClarificationFields(ApiSendClarificationFieldsRequest()); });
    }
    EXPECT_EQ(poll(), "awaiting clarification");
    clock.advance(1);
    EXPECT_EQ(poll(), "success");
}

TEST_F(PaymentApiDataSourceMockTest, EachSessionPlaysTheSharedScriptFromItsStart) {
    const auto config = scriptConfig({std::make_shared<const MockSuccessStatus>()});
    use(config);
    EXPECT_EQ(poll(), "success");
    // The same config object goes to a second source, which must start again at success although
    // the first source has used its script up.
    use(config);
    EXPECT_EQ(poll(), "success");
    // Progress belongs to the source: the config shared by both still holds its one status.
    EXPECT_EQ(config->paymentStatusesConfig->statuses.size(), 1u);
}

TEST_F(PaymentApiDataSourceMockTest, AccountRemovalIsAlwaysAnAnswerWithoutFields) {
    use(scriptConfig({}));
    const auto removed =
        answer<ApiAccountRemoveResponse>([](auto& s) { return s.accountRemove(ApiAccountRemoveRequest()); });
    ASSERT_TRUE(removed.isSuccess());
    // The call succeeds although the answer carries neither a status nor errors, so success must
    // not be read from the status property here.
    EXPECT_EQ(removed.data().status, std::nullopt);
    EXPECT_EQ(removed.data().errors, std::nullopt);
}

TEST_F(PaymentApiDataSourceMockTest, NotificationSucceedsWithoutValue) {
    use(scriptConfig({}));
    // Success is carried by the response alone: Unit has no content, and an empty script does not
    // affect this call.
    const auto notified = answer<Unit>([](auto& s) { return s.processNotification(); });
    EXPECT_TRUE(notified.isSuccess());
}

}  // namespace
}  // namespace tazu::core

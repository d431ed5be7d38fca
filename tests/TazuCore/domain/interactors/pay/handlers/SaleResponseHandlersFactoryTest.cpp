/*
 * Checks how a pay request becomes a call on the pay repository and how the outcome travels back.
 * The factory picks a handler by the request's class, the handler builds the call from the
 * request, the customer fields and, for token payments, the merchant token held in the session. A
 * fake repository writes the call as text to a shared log and returns a preset answer, so a test
 * compares one string and one response. Handlers are coroutines, so an answer exists only after
 * the virtual runtime has been run.
 */
#include "TazuCore/domain/interactors/pay/handlers/SaleResponseHandlersFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/domain/entities/PaymentInfo.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"
#include "tests/TazuCore/domain/interactors/pay/PayRequestSamples.h"
#include "tests/TazuCore/domain/interactors/pay/PayTestDoubles.h"

namespace tazu::core {
namespace {

using Events = std::vector<std::string>;

// Sets the recipient on every request class that carries one.
void setRecipient(PayRequest& request, std::shared_ptr<const RecipientInfo> recipient) {
    // The casts are independent tests, not a chain, and a request that matches none of them is
    // left as it was. That is why the loop over the samples can call this for tokenize and verify
    // requests too, whose expected calls show no recipient.
    if (auto* r = dynamic_cast<NewCardPayRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<SavedCardPayRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<CardTokenPayRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<ApplePaySaleRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<ApplePayAuthRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<GooglePaySaleRequest*>(&request)) r->recipientInfo = recipient;
    if (auto* r = dynamic_cast<GooglePayAuthRequest*>(&request)) r->recipientInfo = recipient;
}

struct SaleResponseHandlersFactoryTest : ::testing::Test {
    testing::VirtualRuntime rt;
    std::shared_ptr<testing::CallLog> log = std::make_shared<testing::CallLog>();
    std::shared_ptr<testing::FakePayRepository> repository = std::make_shared<testing::FakePayRepository>(log);
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    // Must stay below repository and session: members are initialised in declaration order and the
    // factory is built from both. It shares the session with setMerchantToken, so a token set
    // after construction still reaches the handlers.
    SaleResponseHandlersFactory factory{repository, session};

    // Replaces the whole payment info with a fixed one and varies only its token. A missing token
    // and an empty string are different inputs here, and the token test uses both.
    void setMerchantToken(std::optional<std::string> token) {
        auto info = PaymentInfo::create(627, "id_1", 1000, "USD");
        info->token = std::move(token);
        session->setPaymentInfo(info);
    }

    // Runs the request's handler to its answer.
    std::optional<Response<SaleResponse>> send(const std::shared_ptr<const PayRequest>& request,
                                               PayRequestHandler::CustomerFields fields) {
        // Stays empty when the factory has no handler, which lets callers tell that case from an
        // error response.
        std::optional<Response<SaleResponse>> answer;
        auto handler = factory.getHandler(request.get());
        if (!handler) return answer;
        // The handler, request and fields are captured by value, while the answer is captured by
        // reference. The reference is good because the clock is run to idle before this function
        // returns.
        rt.spawn([&answer, handler, request, fields]() -> boost::asio::awaitable<void> {
            auto response = co_await handler->execute(request, fields);
            answer.emplace(std::move(response));
        });
        // Spawning alone does not give an answer to read; the task is finished by this run, so it
        // has to come before the return.
        rt.clock->runUntilIdle();
        return answer;
    }

    static PayRequestHandler::CustomerFields emailField() {
        return PayRequestHandler::CustomerFields(
            std::vector<std::shared_ptr<const CustomerFieldValue>>{CustomerFieldValue::fromNameWithValue("email", "a@b.test")});
    }
};

// Compares the complete text of the call, so a swapped argument, a lost recipient or a call to the
// wrong repository method changes the string. For example, the two token payments must show
// merchant-token from the session, whereas the saved card payments show account 42 from the
// request.
TEST_F(SaleResponseHandlersFactoryTest, EachRequestClassSendsItsOwnCallWithItsArgumentsInOrder) {
    setMerchantToken("merchant-token");
    const auto recipient = std::make_shared<const RecipientInfo>(std::nullopt, "wallet-9");
    // Samples: cvv 987, month 7, year 2031, saveCard true and TYPE_1 on the sale, false and NONE
    // on the authorisation, account 42, token tok-secret-123.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"NewCardSaleRequest",
         "repo cardSale(987,4111111111111111,2031,7,JOHN SMITH,true,[email=a@b.test],recipient:wallet-9,1)"},
        {"CardAuthRequest",
         "repo cardAuth(987,4111111111111111,2031,7,JOHN SMITH,false,[email=a@b.test],recipient:wallet-9,none)"},
        {"SavedCardSaleRequest", "repo savedCardSale(987,42,[email=a@b.test],recipient:wallet-9)"},
        {"SavedCardAuthRequest", "repo savedCardAuth(987,42,[email=a@b.test],recipient:wallet-9)"},
        {"CardSaleTokenizeRequest", "repo cardTokenSale(987,merchant-token,[email=a@b.test],recipient:wallet-9)"},
        {"CardAuthTokenizeRequest", "repo cardTokenAuth(987,merchant-token,[email=a@b.test],recipient:wallet-9)"},
        {"CardTokenizeRequest", "repo cardTokenize(4111111111111111,2031,7,JOHN SMITH,[email=a@b.test])"},
        {"CardVerifyRequest", "repo cardVerify(987,4111111111111111,2031,7,JOHN SMITH,[email=a@b.test],none)"},
        {"ApplePaySaleRequest", "repo applePaySale(tok-secret-123,[email=a@b.test],recipient:wallet-9)"},
        {"ApplePayAuthRequest", "repo applePayAuth(tok-secret-123,[email=a@b.test],recipient:wallet-9)"},
        {"ApplePayVerifyRequest", "repo applePayVerify(tok-secret-123,[email=a@b.test])"},
        {"GooglePaySaleRequest",
         "repo gpaySale(merchant-1,tok-secret-123,TEST,[email=a@b.test],recipient:wallet-9)"},
        {"GooglePayAuthRequest",
         "repo gpayAuth(merchant-1,tok-secret-123,PROD,[email=a@b.test],recipient:wallet-9)"},
        {"GooglePayVerifyRequest", "repo gpayVerify(merchant-1,tok-secret-123,TEST,[email=a@b.test])"},
    };
    const auto samples = testing::oneOfEachPayRequest();
    for (const auto& row : expected) {
        const auto& [className, call] = row;
        SCOPED_TRACE(className);
        const auto sample =
            std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.className == row.first; });
        // A class name without a sample ends the test here, before the iterator is dereferenced.
        ASSERT_NE(sample, samples.end());
        // Changes the sample in place, which has to happen before it is sent, as the handler reads
        // the recipient from the request.
        setRecipient(*sample->request, recipient);
        // The log is shared by the rows, so without this the comparison with exactly one call
        // would fail from the second row on.
        log->events.clear();
        const auto answer = send(sample->request, emailField());
        ASSERT_TRUE(answer && answer->isSuccess());
        EXPECT_EQ(answer->data(), repository->answer.data());
        EXPECT_EQ(log->events, Events{call});
    }
}

// A null request, an alternative method's sale and a restore request all get a null handler rather
// than an error. The temporaries may be passed as raw pointers because they live until the end of
// the full expression.
TEST_F(SaleResponseHandlersFactoryTest, RequestsPaidWithoutAPayCallHaveNoHandler) {
    EXPECT_EQ(factory.getHandler(nullptr), nullptr);
    EXPECT_EQ(factory.getHandler(std::make_shared<ApsSaleRequest>("alipay").get()), nullptr);
    EXPECT_EQ(factory.getHandler(std::make_shared<PaymentRestoreRequest>().get()), nullptr);
}

TEST_F(SaleResponseHandlersFactoryTest, StoredCardTypeTravelsAsItsNumber) {
    struct Row {
        std::optional<StoredCardType> type;
        std::string sent;
    };
    // Type0 and None must stay apart: 0 is a real number and is sent as 0, while the None entry
    // and a missing type are both sent as none.
    const std::vector<Row> rows{{StoredCardType::Type3, "3"},
                                {StoredCardType::Type0, "0"},
                                {StoredCardType::None, "none"},
                                {std::nullopt, "none"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sent);
        log->events.clear();
        send(std::make_shared<const CardVerifyRequest>("1", testing::kGoodPan, testing::cardDate(1, 2030), "A",
                                                       row.type),
             emailField());
        ASSERT_EQ(log->events.size(), 1u);
        // The stored card type is the last argument, so the comma and the closing bracket pin the
        // whole value: a call ending in ,3) matches and one ending in ,13) does not.
        EXPECT_TRUE(log->events[0].ends_with("," + row.sent + ")")) << log->events[0];
    }
}

// Runs both token request classes against a session without payment info, with a missing token,
// with an empty one and with a real one. The first three must end in the same error before the
// repository is reached.
TEST_F(SaleResponseHandlersFactoryTest, TokenPaymentsNeedTheMerchantsTokenAndSendNothingWithoutIt) {
    struct Row {
        std::string what;
        bool hasPaymentInfo;
        std::optional<std::string> token;
        bool sent;
    };
    const std::vector<Row> rows{
        {"no payment info", false, std::nullopt, false},
        {"no token", true, std::nullopt, false},
        {"empty token", true, "", false},
        {"token", true, "t-1", true},
    };
    const std::vector<std::shared_ptr<const PayRequest>> requests{
        std::make_shared<const CardSaleTokenizeRequest>("12"), std::make_shared<const CardAuthTokenizeRequest>("12")};
    for (const auto& row : rows) {
        for (const auto& request : requests) {
            SCOPED_TRACE(row.what + " / " + request->toString());
            // Removes the payment info of the step before; otherwise the row without payment info
            // would still find some.
            session->clear();
            if (row.hasPaymentInfo) setMerchantToken(row.token);
            log->events.clear();
            const auto answer = send(request, emailField());
            ASSERT_TRUE(answer);
            if (row.sent) {
                EXPECT_TRUE(answer->isSuccess());
                ASSERT_EQ(log->events.size(), 1u);
                // Looks for the request's cvv 12 directly followed by the session's token t-1,
                // which shows both the values and their order.
                EXPECT_NE(log->events[0].find("(12,t-1,"), std::string::npos) << log->events[0];
                continue;
            }
            EXPECT_TRUE(log->events.empty());
            ASSERT_TRUE(answer->isError());
            const auto& exception = *answer->error().exception();
            EXPECT_EQ(ErrorCodeCompanion::from(exception), ErrorCode::PaymentTokenNotExist);
            EXPECT_EQ(exception.errorText(), "Need specify token in PaymentInfo object");
        }
    }
}

TEST_F(SaleResponseHandlersFactoryTest, AFailedPayCallComesBackAsTheSameErrorValue) {
    const auto failure = std::make_shared<NetworkIsNotAvailableException>();
    repository->answer = ResponseError::network(failure, "offline");
    const auto answer = send(std::make_shared<const SavedCardSaleRequest>("1", 5), emailField());
    ASSERT_TRUE(answer && answer->isError());
    // Compares shared pointers, so the very same exception object has to come back, not an equal
    // copy or a wrapper.
    EXPECT_EQ(answer->error().exception(), failure);
    EXPECT_EQ(answer->error().message(), "offline");
    EXPECT_TRUE(answer->error().isNetwork());
}

TEST_F(SaleResponseHandlersFactoryTest, AHandlerRefusesARequestOfAnotherClassWithoutACall) {
    // The request that selects the handler is destroyed at the end of this statement, so the
    // handler has to work from the request given to execute.
    const auto handler = factory.getHandler(std::make_shared<NewCardSaleRequest>("1", testing::kGoodPan,
                                                                                 testing::cardDate(1, 2030), "A",
                                                                                 false, std::nullopt)
                                                .get());
    ASSERT_NE(handler, nullptr);
    std::optional<Response<SaleResponse>> answer;
    // Carries the same values as the request used for the lookup, so its class is the one thing
    // the handler can refuse it for.
    std::shared_ptr<const PayRequest> other = std::make_shared<const CardAuthRequest>(
        "1", testing::kGoodPan, testing::cardDate(1, 2030), "A", false, std::nullopt);
    rt.spawn([&]() -> boost::asio::awaitable<void> {
        auto response = co_await handler->execute(other, emailField());
        answer.emplace(std::move(response));
    });
    rt.clock->runUntilIdle();
    ASSERT_TRUE(answer && answer->isError());
    EXPECT_EQ(ErrorCodeCompanion::from(*answer->error().exception()), ErrorCode::PaymentRequestTypeNotExist);
    EXPECT_TRUE(log->events.empty());
}

}  // namespace
}  // namespace tazu::core

/*
 * Sends payment details through the init request and checks the posted JSON body, the converted
 * answer and the errors. The fixture joins a fake data source with a real in-memory session and
 * real response mappers, so conversion is tested along with the repository. Answers are decoded
 * from JSON text, which lets a test leave a member out, set it to null or make it empty. A test
 * scripts the fake first, runs the request to its end and then looks at the recorded calls and the
 * result.
 */
#include "TazuCore/data/repository/init/InitRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"
#include "TazuCore/base/exceptions/Exceptions.h"
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "TazuCore/mappers/init/InitPaymentSavedAccountsMapper.h"
#include "TazuCore/mappers/init/InitResponseTranslationsMapper.h"
#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;

std::shared_ptr<const InitResponseMapper> initResponseMapper() {
    auto json = std::make_shared<const Json>();
    return std::make_shared<const InitResponseMapper>(
        std::make_shared<const PaymentMapper>(json, std::make_shared<const ValidatorMapper>()),
        std::make_shared<const InitResponseTranslationsMapper>(json),
        std::make_shared<const InitPaymentSavedAccountsMapper>());
}

// ASSERT macros cannot be used in a function that returns a value, so a text that does not decode
// only marks the test as failed. An empty response is then returned to let the caller go on.
ApiInitResponse answer(std::string_view text) {
    auto read = Json().decodeFromString<ApiInitResponse>(text);
    EXPECT_TRUE(read.ok()) << text;
    return read.ok() ? *read : ApiInitResponse();
}

// Sets the fourth customer value alone; the other three stay absent and must leave no key in the
// body.
std::shared_ptr<const ThreeDSecureInfo> billingRegion(std::string code) {
    return std::make_shared<const ThreeDSecureInfo>(
        std::make_shared<const ThreeDSecureCustomerInfo>(std::nullopt, std::nullopt, std::nullopt, std::move(code)));
}

class InitRepositoryImplTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePaymentApiDataSource> api = std::make_shared<FakePaymentApiDataSource>();
    // Kept by the fixture as well as the repository, so a test can check what was or was not
    // stored.
    std::shared_ptr<SessionRepository> session =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    InitRepositoryImpl repository{api, session, initResponseMapper()};

    // Every value set, receipt data and the payment's own 3-D Secure data included: neither
    // belongs in the body.
    static std::shared_ptr<PaymentInfo> paymentInfo() {
        // The region XX differs from the DE used in the test rows, so a body that took its 3-D
        // Secure data from the payment would be noticed.
        return std::make_shared<PaymentInfo>(77, "P-1", 1000, "EUR", "Tea", "c-1", "NO", "tok", "en", "rcpt",
                                             billingRegion("XX"), true, "card", "sig");
    }
};

TEST_F(InitRepositoryImplTest, PostsThePaymentWithTheCallsOwnThreeDSecureData) {
    struct Row {
        std::shared_ptr<const ThreeDSecureInfo> threeDSecureInfo;
        std::string secureInfoMembers;
    };
    // Without 3-D Secure data in the call, secure_info is left out altogether, although the
    // payment info still carries XX.
    const std::vector<Row> rows{
        {nullptr, ""},
        {billingRegion("DE"), R"(,"secure_info":{"billing_region_code":"DE"})"},
    };
    // The body is compared as one text, so the order of the members counts too. The recurrence
    // passed to the call is expected to be absent, just like the receipt.
    const std::string ownMembers =
        R"("project_id":77,"payment_id":"P-1","payment_amount":1000,"payment_description":"Tea",)"
        R"("payment_currency":"EUR","customer_id":"c-1","region_code":"NO","signature":"sig",)"
        R"("account_token":"tok","language_code":"en","force_payment_method":"card","hide_saved_wallets":true)";
    api->initCall.succeed(answer(R"({"sid":"S-1"})"));
    for (const auto& row : rows) {
        // The fake is shared by the rows and collects calls, so clearing it keeps index 0 on this
        // row's request.
        api->calls.clear();
        // The result is ignored because this test is about the request alone.
        runToEnd(repository.initRequest(paymentInfo(), std::make_shared<const RecurrentInfo>(true, "R"),
                                        row.threeDSecureInfo));
        ASSERT_EQ(api->calls.size(), 1u);
        EXPECT_EQ(api->calls[0].operation, "init");
        EXPECT_EQ(api->calls[0].body, "{" + ownMembers + row.secureInfoMembers + "}");
    }
}

TEST_F(InitRepositoryImplTest, AnAnswerWithoutASessionIdIsSessionNotInitialized) {
    // A missing, a null and an empty session id have to be treated alike.
    const std::vector<const char*> texts{R"({})", R"({"sid":null})", R"({"sid":""})"};
    // Scripted answers are given in order, one per call.
    for (const char* text : texts) api->initCall.succeed(answer(text));
    for (const char* text : texts) {
        const auto result = runToEnd(repository.initRequest(paymentInfo(), nullptr, nullptr));

        ASSERT_TRUE(result && result->isError()) << text;
        EXPECT_TRUE(result->error().isGeneral()) << text;
        // The error has no text of its own; the code derived from its exception is what identifies
        // it.
        EXPECT_EQ(result->error().message(), std::nullopt) << text;
        EXPECT_EQ(ErrorCodeCompanion::from(result->error().exception()), ErrorCode::SessionNotInitialized) << text;
    }
}

TEST_F(InitRepositoryImplTest, AnAnswerWithASessionIdIsConverted) {
    // Two payment methods go in and one comes out: the entry with the code unknown is dropped, so
    // the size checked below is 1.
    api->initCall.succeed(answer(
        R"({"sid":"S-1","paymentMethods":{"1":{"code":"card"},"2":{"code":"unknown"}},)"
        R"("payment":{"id":"P-1","status":"success"},"secureLogos":{"visa":"https://l"}})"));

    // Recurrence and 3-D Secure data are optional, and null for both still gives a success.
    const auto result = runToEnd(repository.initRequest(paymentInfo(), nullptr, nullptr));

    ASSERT_TRUE(result && result->isSuccess());
    const InitResponse& init = result->data();
    EXPECT_EQ(init.sid, "S-1");
    ASSERT_EQ(init.paymentMethods.size(), 1u);
    EXPECT_EQ(init.paymentMethods[0]->code, "card");
    ASSERT_NE(init.payment, nullptr);
    EXPECT_EQ(init.payment->id, "P-1");
    EXPECT_EQ(init.secureLogos.size(), 1u);
    // Storing the answer is the use case's job.
    EXPECT_EQ(session->getSid(), std::nullopt);
}

TEST_F(InitRepositoryImplTest, AFailedCallComesBackUnchanged) {
    const auto error = ResponseError::network(std::make_shared<const NetworkIsNotAvailableException>(), "offline");
    api->initCall.fail(error);

    const auto result = runToEnd(repository.initRequest(paymentInfo(), nullptr, nullptr));

    ASSERT_TRUE(result && result->isError());
    EXPECT_TRUE(result->error().isNetwork());
    // Pointers are compared, so the repository has to pass on the same exception object and not a
    // new one with equal content.
    EXPECT_EQ(result->error().exception(), error.exception());
    EXPECT_EQ(result->error().message(), "offline");
}

TEST_F(InitRepositoryImplTest, NoPaymentInfoIsAnIllegalArgumentAndNothingIsSent) {
    // No answer is scripted, because the null payment info has to end the request before the data
    // source is reached. The empty call list below confirms it.
    const auto result = runToEnd(repository.initRequest(nullptr, nullptr, nullptr));

    ASSERT_TRUE(result && result->isError());
    EXPECT_EQ(ErrorCodeCompanion::from(result->error().exception()), ErrorCode::IllegalArguments);
    EXPECT_TRUE(api->calls.empty());
}

}  // namespace
}  // namespace tazu::core

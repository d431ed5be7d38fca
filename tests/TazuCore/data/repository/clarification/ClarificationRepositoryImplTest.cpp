/*
 * Sends clarification values through the repository to a fake data source and checks both the JSON
 * body that was posted and the result that comes back. The fixture puts real request and payment
 * mappers around the fake, so the expected bodies and payments cover the mapping too. A test has
 * to script the answer before it runs the call, and afterwards reads the recorded call and the
 * result. Whether an answer is accepted depends on its status and its error list, not on the
 * presence of a payment.
 */
#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/base/ErrorCode.h"

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;

class ClarificationRepositoryImplTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePaymentApiDataSource> api = std::make_shared<FakePaymentApiDataSource>();
    // Shares api with the test, so an answer scripted later is still seen by the repository.
    // Members initialise in declaration order, so api has to stay above this one.
    ClarificationRepositoryImpl repository{
        api, std::make_shared<const ClarificationRepositoryImpl::RequestMapper>(),
        std::make_shared<const PaymentMapper>(std::make_shared<const Json>(),
                                              std::make_shared<const ValidatorMapper>())};

    static ClarificationRepository::Values values() {
        // The empty zip is there to be dropped: the expected body holds city and phone only.
        return {ClarificationFieldValue::fromNameWithValue("city", "Oslo"),
                ClarificationFieldValue::fromNameWithValue("zip", ""),
                ClarificationFieldValue::fromNameWithValue("phone", "12345")};
    }
};

TEST_F(ClarificationRepositoryImplTest, PostsTheNonEmptyValuesAndMapsTheAnswersPayment) {
    ApiPayment payment;
    payment.id = "P-3";
    payment.status = "processing";
    ApiSendClarificationFieldsResponse answer(payment);
    answer.status = "success";
    api->sendClarificationFieldsCall.succeed(answer);

    const auto result = runToEnd(repository.send(values()));

    // ASSERT ends the test on a wrong count, so calls[0] below is not read out of range.
    ASSERT_EQ(api->calls.size(), 1u);
    EXPECT_EQ(api->calls[0].operation, "sendClarificationFields");
    EXPECT_EQ(api->calls[0].body, R"({"fields":{"city":"Oslo","phone":"12345"}})");
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_NE(result->data().payment, nullptr);
    EXPECT_EQ(result->data().payment->id, "P-3");
}

TEST_F(ClarificationRepositoryImplTest, AnAnswerWithoutPaymentIsASuccessWithoutPayment) {
    ApiSendClarificationFieldsResponse answer;
    answer.status = "success";
    api->sendClarificationFieldsCall.succeed(answer);

    // An empty list still posts a call, with an empty fields object instead of a missing key.
    const auto result = runToEnd(repository.send({}));

    ASSERT_EQ(api->calls.size(), 1u);
    EXPECT_EQ(api->calls[0].body, R"({"fields":{}})");
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->data().payment, nullptr);
}

TEST_F(ClarificationRepositoryImplTest, ARefusingAnswerIsAClarificationError) {
    struct Row {
        std::optional<std::string> status;
        std::optional<std::vector<std::string>> errors;
        std::string message;
    };
    // Errors win over the status: the third row says success, yet its two errors, joined with ";
    // ", become the message. An empty error list counts as no errors, so the last row falls back
    // to the status text, where a missing status is written as none.
    const std::vector<Row> rows{
        {"error", std::nullopt, "Clarification was not accepted, status: error"},
        {std::nullopt, std::nullopt, "Clarification was not accepted, status: none"},
        {"success", std::vector<std::string>{"zip is invalid", "city is required"},
         "zip is invalid; city is required"},
        {"fail", std::vector<std::string>{}, "Clarification was not accepted, status: fail"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        ApiPayment payment;
        payment.status = "processing";
        // Each answer carries a payment, so the refusal cannot be put down to a missing one.
        ApiSendClarificationFieldsResponse answer(payment);
        answer.status = row.status;
        answer.errors = row.errors;
        // A new fake and repository per row keep scripted answers and recorded calls from leaking
        // into the next row.
        auto fresh = std::make_shared<FakePaymentApiDataSource>();
        fresh->sendClarificationFieldsCall.succeed(answer);
        ClarificationRepositoryImpl refusing{
            fresh, std::make_shared<const ClarificationRepositoryImpl::RequestMapper>(),
            std::make_shared<const PaymentMapper>(std::make_shared<const Json>(),
                                                  std::make_shared<const ValidatorMapper>())};

        const auto result = runToEnd(refusing.send(values()));

        ASSERT_TRUE(result && !result->isSuccess());
        EXPECT_EQ(result->errorOrNull()->message(), std::optional<std::string>(row.message));
        EXPECT_EQ(ErrorCodeCompanion::from(result->errorOrNull()->exception()), ErrorCode::ClarificationFieldsError);
    }
}

}  // namespace
}  // namespace tazu::core

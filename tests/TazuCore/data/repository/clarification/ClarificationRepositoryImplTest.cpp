#include "TazuCore/data/repository/clarification/ClarificationRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;

class ClarificationRepositoryImplTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePaymentApiDataSource> api = std::make_shared<FakePaymentApiDataSource>();
    ClarificationRepositoryImpl repository{
        api, std::make_shared<const ClarificationRepositoryImpl::RequestMapper>(),
        std::make_shared<const PaymentMapper>(std::make_shared<const Json>(),
                                              std::make_shared<const ValidatorMapper>())};

    static ClarificationRepository::Values values() {
        return {ClarificationFieldValue::fromNameWithValue("city", "Oslo"),
                ClarificationFieldValue::fromNameWithValue("zip", ""),
                ClarificationFieldValue::fromNameWithValue("phone", "12345")};
    }
};

TEST_F(ClarificationRepositoryImplTest, PostsTheNonEmptyValuesAndMapsTheAnswersPayment) {
    ApiPayment payment;
    payment.id = "P-3";
    payment.status = "processing";
    api->sendClarificationFieldsCall.succeed(ApiSendClarificationFieldsResponse(payment));

    const auto result = runToEnd(repository.send(values()));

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

    const auto result = runToEnd(repository.send({}));

    ASSERT_EQ(api->calls.size(), 1u);
    EXPECT_EQ(api->calls[0].body, R"({"fields":{}})");
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->data().payment, nullptr);
}

}  // namespace
}  // namespace tazu::core

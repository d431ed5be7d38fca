/*
 * Posts status queries and checks how the answer turns into a result. The payment object decides
 * the outcome, not the status text: with a payment even the status error gives a success, and
 * without one even the status success gives an error. The fixture pairs a fake data source with a
 * real payment mapper, and two helpers build the answers that a test scripts before its calls.
 */
#include "TazuCore/data/repository/status/StatusRepositoryImpl.h"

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

class StatusRepositoryImplTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePaymentApiDataSource> api = std::make_shared<FakePaymentApiDataSource>();
    StatusRepositoryImpl repository{
        api, std::make_shared<const PaymentMapper>(std::make_shared<const Json>(),
                                                   std::make_shared<const ValidatorMapper>())};
};

// Passing nullopt for the status or the payment models an answer that lacks that member.
ApiStatusResponse answer(std::optional<std::string> status, std::optional<ApiPayment> payment) {
    ApiStatusResponse response(std::move(payment));
    response.status = std::move(status);
    return response;
}

ApiPayment payment(std::string id, std::string status) {
    ApiPayment p;
    p.id = std::move(id);
    p.status = std::move(status);
    return p;
}

TEST_F(StatusRepositoryImplTest, PostsTheMethodCodeAndTypeAsGiven) {
    struct Row {
        std::optional<std::string> code;
        std::optional<std::int32_t> type;
        std::string body;
    };
    // Unset and empty are kept apart: nullopt leaves the key out, while an empty code and a type
    // of 0 are written as given. A check for an empty or zero value in the mapping would break the
    // last row.
    const std::vector<Row> rows{
        {std::nullopt, std::nullopt, "{}"},
        {"qiwi", 1, R"({"payment_method_code":"qiwi","payment_method_type":1})"},
        {"", 0, R"({"payment_method_code":"","payment_method_type":0})"},
    };
    api->statusCall.succeed(answer("success", payment("P-1", "success")));
    for (const auto& row : rows) {
        // Calls pile up in the shared fake, so they are cleared to keep index 0 on this row's
        // request.
        api->calls.clear();
        runToEnd(repository.status(row.code, row.type));
        ASSERT_EQ(api->calls.size(), 1u);
        EXPECT_EQ(api->calls[0].operation, "status");
        EXPECT_EQ(api->calls[0].body, row.body);
    }
}

TEST_F(StatusRepositoryImplTest, AnAnswerWithAPaymentGivesItsStatusTextAndTheMappedPayment) {
    struct Row {
        std::optional<std::string> topStatus;
        std::string paymentStatus;
    };
    // The two status texts are independent of each other. The last row has error at the top and
    // decline in the payment, and still has to come back as a success with both texts kept.
    const std::vector<Row> rows{{"success", "success"}, {std::nullopt, "processing"}, {"error", "decline"}};
    // Scripted answers are given in order, one per call.
    for (const auto& row : rows) api->statusCall.succeed(answer(row.topStatus, payment("P-7", row.paymentStatus)));
    for (const auto& row : rows) {
        const auto result = runToEnd(repository.status(std::nullopt, std::nullopt));
        ASSERT_TRUE(result && result->isSuccess());
        EXPECT_EQ(result->data().status, row.topStatus);
        // Ends the test on a null payment, which the next two lines would otherwise dereference.
        ASSERT_NE(result->data().payment, nullptr);
        EXPECT_EQ(result->data().payment->id, "P-7");
        EXPECT_EQ(result->data().payment->serverStatusName, row.paymentStatus);
    }
}

TEST_F(StatusRepositoryImplTest, AnAnswerWithoutPaymentIsAPaymentNotFoundError) {
    // The status says success, which leaves the missing payment as the only reason for the error.
    api->statusCall.succeed(answer("success", std::nullopt));
    const auto result = runToEnd(repository.status(std::nullopt, std::nullopt));
    ASSERT_TRUE(result && result->isError());
    const ResponseError& error = result->error();
    EXPECT_TRUE(error.isGeneral());
    EXPECT_EQ(error.message(), std::nullopt);
    // The name and text are checked besides the code, so renaming or rewording the exception
    // breaks this test. The text sits in the exception, while the error's own message stays empty.
    EXPECT_EQ(error.exception()->simpleName(), "PaymentNotFoundException");
    EXPECT_EQ(error.exception()->message(), "Payment object not found in status response");
    EXPECT_EQ(ErrorCodeCompanion::from(error.exception()), ErrorCode::PaymentNotFound);
}

}  // namespace
}  // namespace tazu::core

/*
 * Runs account removal against scripted answers and checks that the call itself succeeds for each
 * of them, while the boolean inside tells whether the status was exactly the lower-case word
 * success. Each row gets its own fake and repository, so one recorded call is expected per row.
 */
#include "TazuCore/data/repository/customer/CustomerRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;

TEST(CustomerRepositoryImplTest, OnlyTheExactSuccessStatusMeansRemoved) {
    struct Row {
        std::optional<std::string> status;
        bool removed;
    };
    // Other case, a trailing space, an empty text and a missing status each give false, not an
    // error.
    const std::vector<Row> rows{
        {"success", true}, {"Success", false}, {"SUCCESS", false}, {"success ", false},
        {"", false},       {"error", false},   {std::nullopt, false},
    };
    for (const auto& row : rows) {
        auto api = std::make_shared<FakePaymentApiDataSource>();
        ApiAccountRemoveResponse answer;
        answer.status = row.status;
        api->accountRemoveCall.succeed(answer);
        CustomerRepositoryImpl repository(api);

        // The id is 2^53 + 1, which a double cannot hold: a detour through one would post
        // 9007199254740992.
        const auto result = runToEnd(repository.accountRemove(9007199254740993));

        ASSERT_TRUE(result && result->isSuccess()) << row.status.value_or("<none>");
        EXPECT_EQ(result->data(), row.removed) << row.status.value_or("<none>");
        ASSERT_EQ(api->calls.size(), 1u);
        EXPECT_EQ(api->calls[0].operation, "accountRemove");
        EXPECT_EQ(api->calls[0].body, R"({"saved_account_id":9007199254740993})");
    }
}

}  // namespace
}  // namespace tazu::core

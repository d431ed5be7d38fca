/*
 * Sends one event through the repository and its real mapper into a fake source, then compares the
 * recorded request as JSON text.
 */
#include "TazuCore/data/repository/analytics/AnalyticsRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakeAnalyticsApiDataSource;
using testing::runToEnd;

TEST(AnalyticsRepositoryImplTest, PostsTheMappedEvent) {
    auto analytics = std::make_shared<FakeAnalyticsApiDataSource>();
    analytics->errorCall.succeed(Unit{});
    AnalyticsRepositoryImpl repository(analytics, std::make_shared<const ApiErrorEventRequestMapper>());
    // The tenth value is left absent on purpose of the check below: the expected body has no key
    // for it, rather than a null.
    const ErrorEvent event("2.1", "iPhone", "15", "maker", "210", "ServerApiException", "refused", 42, "P-1",
                           std::nullopt, "sig");

    const auto result = runToEnd(repository.error(event));

    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(analytics->errorCall.requests.size(), 1u);
    // Comparing the whole text fixes the key names, their order and that 42 is written as a
    // number.
    EXPECT_EQ(Json().encodeToString(analytics->errorCall.requests[0]),
              R"({"version":"2.1","device":"iPhone","model":"15","manufacturer":"maker",)"
              R"("exception_name":"ServerApiException","exception_description":"refused","project_id":42,)"
              R"("payment_id":"P-1","signature":"sig"})");
}

}  // namespace
}  // namespace tazu::core

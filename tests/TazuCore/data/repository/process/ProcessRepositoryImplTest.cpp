/*
 * Checks that a process notification reaches the data source exactly once and reports success; the
 * call takes no arguments, so its recorded name and the number of calls are all there is to
 * compare.
 */
#include "TazuCore/data/repository/process/ProcessRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakePaymentApiDataSource;
using testing::runToEnd;

TEST(ProcessRepositoryImplTest, SendsTheNotificationOnce) {
    auto api = std::make_shared<FakePaymentApiDataSource>();
    // Unit is an answer without content, so only the success itself is checked.
    api->processNotificationCall.succeed(Unit{});
    ProcessRepositoryImpl repository(api);

    const auto result = runToEnd(repository.processNotification());

    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(api->calls.size(), 1u);
    EXPECT_EQ(api->calls[0].operation, "processNotification");
}

}  // namespace
}  // namespace tazu::core

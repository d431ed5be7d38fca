/*
 * Checks that the address and parameters of a page request reach the data source unchanged and
 * that the scripted page text comes back as the result. The fake keeps whole requests, so the test
 * compares the values themselves and not a JSON body.
 */
#include "TazuCore/data/repository/threeds2/Threeds2RepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakeThreeds2DataSource;
using testing::runToEnd;

TEST(Threeds2RepositoryImplTest, ForwardsTheAddressAndParametersInOrderAndGivesThePage) {
    auto threeds2 = std::make_shared<FakeThreeds2DataSource>();
    threeds2->loadThreeds2PageContentCall.succeed("<html>challenge</html>");
    Threeds2RepositoryImpl repository(threeds2);
    // The keys are out of alphabetical order and one value is empty; the parameters have to be
    // handed on just as they are, the empty one included.
    const Threeds2Repository::Params params{{"z", "1"}, {"a", ""}, {"m", "3"}};

    const auto result = runToEnd(repository.loadThreeds2PageContent("https://acs.example/2", params));

    ASSERT_EQ(threeds2->loadThreeds2PageContentCall.requests.size(), 1u);
    const auto& sent = threeds2->loadThreeds2PageContentCall.requests[0];
    EXPECT_EQ(sent.url, "https://acs.example/2");
    EXPECT_EQ(sent.params, params);
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->data(), "<html>challenge</html>");
}

}  // namespace
}  // namespace tazu::core

/*
 * Scripts one page, makes one call through the repository and checks both directions: the texts
 * that reached the source and the page that came back.
 */
#include "TazuCore/data/repository/acs/AcsRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/TazuCore/data/repository/FakeDataSources.h"

namespace tazu::core {
namespace {

using testing::FakeAcsDataSource;
using testing::runToEnd;

TEST(AcsRepositoryImplTest, ForwardsTheFourTextsInOrderAndGivesThePage) {
    auto acs = std::make_shared<FakeAcsDataSource>();
    acs->loadAcsPageContentCall.succeed("<html>bank</html>");
    AcsRepositoryImpl repository(acs);

    // The four values all differ, so any two swapped on the way would fail a check below.
    const auto result = runToEnd(repository.loadAcsPageContent("pa-req", "https://acs.example/p", "md-1", "https://t"));

    // Guards the index access on the next line.
    ASSERT_EQ(acs->loadAcsPageContentCall.requests.size(), 1u);
    const auto& sent = acs->loadAcsPageContentCall.requests[0];
    EXPECT_EQ(sent.paReq, "pa-req");
    EXPECT_EQ(sent.acsUrl, "https://acs.example/p");
    EXPECT_EQ(sent.md, "md-1");
    EXPECT_EQ(sent.termUrl, "https://t");
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->data(), "<html>bank</html>");
}

}  // namespace
}  // namespace tazu::core

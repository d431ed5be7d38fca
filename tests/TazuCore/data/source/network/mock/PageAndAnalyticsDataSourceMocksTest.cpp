/*
 * Runs the mocks for the ACS page, the 3DS2 page and the analytics error call, and checks that
 * each succeeds without virtual time passing. The fixture spawns one coroutine for each call, and
 * each stores its answer in an optional of the fixture. The test looks at these only after the
 * runtime has gone idle, so an empty optional means that a call did not answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TazuCore/data/source/network/mock/AcsDataSourceMock.h"
#include "TazuCore/data/source/network/mock/AnalyticsApiDataSourceMock.h"
#include "TazuCore/data/source/network/mock/Threeds2DataSourceMock.h"
#include "TazuCore/data/source/network/mock/response/MockResponses.h"
#include "tests/TazuCore/base/runtime/RuntimeTestSupport.h"

namespace tazu::core {
namespace {

// The mock pages and the analytics call answer at once, whatever they are given.
struct PageAndAnalyticsDataSourceMocksTest : ::testing::Test {
    testing::VirtualRuntime rt;
    AcsDataSourceMock acs;
    Threeds2DataSourceMock threeds2;
    AnalyticsApiDataSourceMock analytics;
    std::optional<Response<std::string>> acsPage;
    std::optional<Response<std::string>> threeds2Page;
    std::optional<Response<Unit>> errorEvent;

    void runAll() {
        rt.spawn([this]() -> boost::asio::awaitable<void> {
            Response<std::string> page = co_await acs.loadAcsPageContent("pa-req", "https://acs.test/", "md", "term");
            acsPage.emplace(std::move(page));
        });
        rt.spawn([this]() -> boost::asio::awaitable<void> {
            Threeds2DataSource::Params params;
            params.put("creq", "abc");
            Response<std::string> page = co_await threeds2.loadThreeds2PageContent("https://acs.test/", params);
            threeds2Page.emplace(std::move(page));
        });
        rt.spawn([this]() -> boost::asio::awaitable<void> {
            Response<Unit> answer = co_await analytics.error(ApiErrorEventRequest());
            errorEvent.emplace(std::move(answer));
        });
        // Runs the three coroutines without advancing the clock; a mock that waited for a timer
        // would leave its optional empty here. They capture this, so they should finish while the
        // fixture exists.
        rt.clock->runUntilIdle();
    }
};

TEST_F(PageAndAnalyticsDataSourceMocksTest, AnswerAtOnceWithTheirFixedSuccess) {
    runAll();
    // The assertion checks the optional before its content, and stops the test before an empty one
    // could be dereferenced below.
    ASSERT_TRUE(acsPage && acsPage->isSuccess());
    EXPECT_EQ(acsPage->data(), mock::response::AcsExamplePage);
    EXPECT_NE(acsPage->data().find("<title>3D Secure</title>"), std::string::npos);
    ASSERT_TRUE(threeds2Page && threeds2Page->isSuccess());
    EXPECT_EQ(threeds2Page->data(), "");
    ASSERT_TRUE(errorEvent);
    EXPECT_TRUE(errorEvent->isSuccess());
}

}  // namespace
}  // namespace tazu::core

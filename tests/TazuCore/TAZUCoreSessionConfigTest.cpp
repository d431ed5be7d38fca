/*
 * Checks the configurations that the TAZUCoreSessionConfig factories and constructor return,
 * reading their fields without opening a session. The first test compares hosts, debug flag and
 * mock mode in one table, the second looks into the scripts of the two full mock flows, and the
 * last covers the user agent data, which starts out null and is assigned by the host.
 */
#include "TazuCore/TAZUCoreSessionConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TazuCore/mock/TAZUCoreMockConfig.h"
#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockBaseStatus.h"

namespace tazu::core {
namespace {

TEST(TAZUCoreSessionConfig, FactoriesSetHostsDebugFlagAndMockMode) {
    // Both parts are null because only the identity of this object matters below.
    const auto custom = std::make_shared<const TAZUCoreMockConfig>(nullptr, nullptr);
    struct Row {
        const char* name;
        std::shared_ptr<TAZUCoreSessionConfig> config;
        std::string apiHost;
        std::string wsApiHost;
        bool isDebug;
        bool mock;
    };
    // Debug and mock are independent: a plain mock isn't a debug configuration, while the two full
    // flows are both.
    const std::vector<Row> rows = {
        {"release", TAZUCoreSessionConfig::release("api.pay.test", "ws.pay.test"), "api.pay.test", "ws.pay.test",
         false, false},
        {"debug", TAZUCoreSessionConfig::debug("api.pay.test", "ws.pay.test"), "api.pay.test", "ws.pay.test", true,
         false},
        {"mock", TAZUCoreSessionConfig::mock(custom), "", "", false, true},
        {"mock without a script", TAZUCoreSessionConfig::mock(nullptr), "", "", false, true},
        {"full success flow", TAZUCoreSessionConfig::mockFullSuccessFlow(Duration::seconds(2)), "", "", true, true},
        {"full decline flow", TAZUCoreSessionConfig::mockFullDeclineFlow(Duration::seconds(2)), "", "", true, true},
        {"constructor defaults", std::make_shared<TAZUCoreSessionConfig>("api.pay.test", "ws.pay.test"),
         "api.pay.test", "ws.pay.test", false, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.config->apiHost, row.apiHost) << row.name;
        EXPECT_EQ(row.config->wsApiHost, row.wsApiHost) << row.name;
        EXPECT_EQ(row.config->isDebug, row.isDebug) << row.name;
        EXPECT_EQ(row.config->mockConfig != nullptr, row.mock) << row.name;
        EXPECT_EQ(row.config->userAgentData, nullptr) << row.name << ": set by the host later";
        EXPECT_EQ(row.config->runtime, nullptr) << row.name << ": production runtime";
    }
    // Comparing shared pointers compares addresses, so the factory has to keep the very object it
    // was given.
    EXPECT_EQ(TAZUCoreSessionConfig::mock(custom)->mockConfig, custom);
    // Without a script the factory still supplies a mock config, so mock mode stays on, but its
    // initConfig is null.
    EXPECT_EQ(TAZUCoreSessionConfig::mock(nullptr)->mockConfig->initConfig, nullptr)
        << "nothing scripted, so the mock init fails rather than reaching the network";
}

TEST(TAZUCoreSessionConfig, FullFlowsPlayTheirScriptInStepsOfTheGivenDuration) {
    struct Row {
        const char* name;
        std::function<std::shared_ptr<TAZUCoreSessionConfig>(Duration)> factory;
        PaymentStatus outcome;
    };
    // Both factories share one signature, so a single loop can check them; only the last status
    // differs.
    const std::vector<Row> rows = {
        {"success", &TAZUCoreSessionConfig::mockFullSuccessFlow, PaymentStatus::Success},
        {"decline", &TAZUCoreSessionConfig::mockFullDeclineFlow, PaymentStatus::Decline},
    };
    for (const auto& row : rows) {
        // Not a whole number of seconds, so a duration cut to seconds would give 2000 and fail
        // below.
        const auto config = row.factory(Duration::millis(2500));
        ASSERT_NE(config->mockConfig->initConfig, nullptr) << row.name;
        EXPECT_EQ(config->mockConfig->initConfig->customerFieldsConfig, MockInitCustomerFieldsConfig::All);
        // A reference into the config, which the local shared pointer keeps alive for the rest of
        // the pass.
        const auto& statuses = config->mockConfig->paymentStatusesConfig->statuses;
        // Stops the test on a wrong count, so front() and back() are not reached on an empty list.
        ASSERT_EQ(statuses.size(), 4u) << row.name;
        EXPECT_EQ(statuses.front()->duration()->millis(), 2500) << row.name;
        EXPECT_EQ(statuses.back()->paymentStatus(), row.outcome) << row.name;
    }
}

TEST(TAZUCoreSessionConfig, UserAgentDataIsTheHostsToSet) {
    const auto config = TAZUCoreSessionConfig::release("api.pay.test", "ws.pay.test");
    const auto data = std::make_shared<const UserAgentData>(
        std::make_shared<const DeviceScreenResolutionInfo>(390, 844),
        std::make_shared<const ApplicationInfo>("2.1.0", "com.shop.app", "Shop"));
    config->userAgentData = data;
    EXPECT_EQ(config->userAgentData, data);
    // The screen header depends on the screen passed in above, so finding it shows that the
    // assigned data is usable through the config.
    EXPECT_NE(config->userAgentData->getCustomHeaders().get("X-Screen-Res"), nullptr);
}

}  // namespace
}  // namespace tazu::core

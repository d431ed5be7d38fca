/*
 * Checks that the two full-flow factories join an init config asking for all customer fields with
 * a payment script, and that the constructor accepts null for either part. One table drives both
 * factories with the same duration, and stepsOf turns each resulting script into steps that are
 * compared by class and milliseconds.
 */
#include "TazuCore/mock/TAZUCoreMockConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TazuCore/mock/init/MockInitConfig.h"
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"
#include "TazuCore/mock/payment/statuses/MockStatuses.h"
#include "tests/TazuCore/mock/MockScriptSteps.h"

namespace tazu::core {
namespace {

using testing::step;
using testing::Step;
using testing::stepsOf;

TEST(TAZUCoreMockConfig, FullFlowsAskForEveryCustomerFieldAndShapeOnlyTheScript) {
    struct Row {
        const char* name;
        std::function<std::shared_ptr<const TAZUCoreMockConfig>(Duration)> flow;
        Step last;
    };
    const std::vector<Row> rows = {
        {"success", &TAZUCoreMockConfig::fullSuccessFlow, step<MockSuccessStatus>()},
        {"decline", &TAZUCoreMockConfig::fullDeclineFlow, step<MockDeclineStatus>()},
    };
    for (const auto& row : rows) {
        // 700 differs from the 2000 ms init timeout, so the checks below show that the argument
        // reaches the two processing steps and leaves the init pause alone.
        const auto config = row.flow(Duration::millis(700));
        // A fatal check, because the next lines dereference this pointer.
        ASSERT_NE(config->initConfig, nullptr) << row.name;
        EXPECT_EQ(config->initConfig->timeout.millis(), 2000) << row.name;
        EXPECT_FALSE(config->initConfig->returnPayment) << row.name;
        EXPECT_EQ(config->initConfig->customerFieldsConfig, MockInitCustomerFieldsConfig::All) << row.name;
        ASSERT_NE(config->paymentStatusesConfig, nullptr) << row.name;
        EXPECT_EQ(stepsOf(*config->paymentStatusesConfig),
                  (std::vector<Step>{step<MockProcessingStatus>(700), step<MockAwaitingClarificationStatus>(),
                                     step<MockProcessingStatus>(700), row.last}))
            << row.name;
    }
}

TEST(TAZUCoreMockConfig, KeepsWhatItIsGivenIncludingNothing) {
    const auto init = std::make_shared<const MockInitConfig>(MockInitCustomerFieldsConfig::None);
    const TAZUCoreMockConfig initOnly(init, nullptr);
    // Compares shared pointers, so the config must hold the very object it was given and not an
    // equal copy.
    EXPECT_EQ(initOnly.initConfig, init);
    EXPECT_EQ(initOnly.paymentStatusesConfig, nullptr);

    const TAZUCoreMockConfig empty(nullptr, nullptr);
    EXPECT_EQ(empty.initConfig, nullptr);
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks the scripts built by the two preset factories and the way the constructor filters its
 * list. Both presets share one expected sequence and differ in the last step, so a helper builds
 * the sequence and the table supplies the ending.
 */
#include "TazuCore/mock/payment/MockPaymentStatusesConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "TazuCore/mock/payment/statuses/MockStatuses.h"
#include "tests/TazuCore/mock/MockScriptSteps.h"

namespace tazu::core {
namespace {

using testing::step;
using testing::Step;
using testing::stepsOf;

// The 2000 here has to match the Duration::seconds(2) that the preset test passes in, since steps
// compare by milliseconds.
std::vector<Step> clarificationScriptEndingOn(Step last) {
    return {step<MockProcessingStatus>(2000), step<MockAwaitingClarificationStatus>(), step<MockProcessingStatus>(2000),
            last};
}

TEST(MockPaymentStatusesConfig, PresetsScriptClarificationThenTheirOutcome) {
    struct Row {
        const char* name;
        std::function<std::shared_ptr<const MockPaymentStatusesConfig>(Duration)> preset;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"success", &MockPaymentStatusesConfig::successWithClarificationAndThreeDSecure,
         clarificationScriptEndingOn(step<MockSuccessStatus>())},
        {"decline", &MockPaymentStatusesConfig::declineWithClarificationAndThreeDSecure,
         clarificationScriptEndingOn(step<MockDeclineStatus>())},
    };
    for (const auto& row : rows) {
        const auto first = row.preset(Duration::seconds(2));
        EXPECT_EQ(stepsOf(*first), row.steps) << row.name;
        // Compares the addresses of the first entries. The first script is still held at this
        // point, so a fresh one cannot reuse its address by chance.
        EXPECT_NE(row.preset(Duration::seconds(2))->statuses.front(), first->statuses.front())
            << row.name << ": each call builds its own script";
    }
}

TEST(MockPaymentStatusesConfig, KeepsItsStatusesInOrderWithoutNulls) {
    const auto canceled = std::make_shared<const MockCanceledStatus>();
    const auto success = std::make_shared<const MockSuccessStatus>();
    // With a null in the middle and one at the end, the four inputs must shrink to canceled and
    // success, in that order.
    const MockPaymentStatusesConfig config({canceled, nullptr, success, nullptr});
    EXPECT_EQ(config.statuses, (MockPaymentStatusesConfig::Statuses{canceled, success}));
}

}  // namespace
}  // namespace tazu::core

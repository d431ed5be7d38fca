/*
 * Checks that the short constructor fills in a 2000 ms timeout and no returned payment, while the
 * full one keeps its arguments.
 */
#include "TazuCore/mock/init/MockInitConfig.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(MockInitConfig, DefaultsToATwoSecondPauseWithoutAPayment) {
    const MockInitConfig byDefault(MockInitCustomerFieldsConfig::None);
    EXPECT_EQ(byDefault.timeout.millis(), 2000);
    EXPECT_FALSE(byDefault.returnPayment);
    EXPECT_EQ(byDefault.customerFieldsConfig, MockInitCustomerFieldsConfig::None);

    // A zero timeout must stay 0 and not be taken as unset and turned into 2000.
    const MockInitConfig given(Duration::millis(0), true, MockInitCustomerFieldsConfig::All);
    EXPECT_EQ(given.timeout.millis(), 0);
    EXPECT_TRUE(given.returnPayment);
    EXPECT_EQ(given.customerFieldsConfig, MockInitCustomerFieldsConfig::All);
}

}  // namespace
}  // namespace tazu::core

#include "TazuCore/domain/interactors/pay/googlePay/GooglePayEnvironment.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

// The provider receives these names in lower case.
TEST(GooglePayEnvironment, EntriesAndNamesInDeclarationOrder) {
    ASSERT_EQ(kAllGooglePayEnvironment.size(), 2u);
    EXPECT_EQ(kAllGooglePayEnvironment[0], GooglePayEnvironment::Test);
    EXPECT_EQ(kAllGooglePayEnvironment[1], GooglePayEnvironment::Prod);
    EXPECT_EQ(name(GooglePayEnvironment::Test), "TEST");
    EXPECT_EQ(name(GooglePayEnvironment::Prod), "PROD");
}

}  // namespace
}  // namespace tazu::core

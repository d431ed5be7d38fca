// The data-source interfaces are what the repositories, the network client and mock mode meet on;
// compiling them together here catches a record header that stops being self-contained.
#include "TazuCore/data/source/network/AcsDataSource.h"
#include "TazuCore/data/source/network/AnalyticsApiDataSource.h"
#include "TazuCore/data/source/network/PaymentApiDataSource.h"
#include "TazuCore/data/source/network/Threeds2DataSource.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace tazu::core {
namespace {

TEST(DataSourceInterfaces, AreAbstract) {
    EXPECT_TRUE(std::is_abstract_v<PaymentApiDataSource>);
    EXPECT_TRUE(std::is_abstract_v<AnalyticsApiDataSource>);
    EXPECT_TRUE(std::is_abstract_v<AcsDataSource>);
    EXPECT_TRUE(std::is_abstract_v<Threeds2DataSource>);
}

}  // namespace
}  // namespace tazu::core

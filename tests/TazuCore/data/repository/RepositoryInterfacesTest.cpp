// Every repository interface compiles on its own: the use cases and the data layer meet here.
#include "TazuCore/data/repository/acs/AcsRepository.h"
#include "TazuCore/data/repository/analytics/AnalyticsRepository.h"
#include "TazuCore/data/repository/clarification/ClarificationRepository.h"
#include "TazuCore/data/repository/customer/CustomerRepository.h"
#include "TazuCore/data/repository/init/InitRepository.h"
#include "TazuCore/data/repository/pay/PayRepository.h"
#include "TazuCore/data/repository/process/ProcessRepository.h"
#include "TazuCore/data/repository/status/StatusRepository.h"
#include "TazuCore/data/repository/threeds2/Threeds2Repository.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace tazu::core {
namespace {

// The trait needs a complete type, so each header must define its interface and not just declare
// it. It holds while at least one pure virtual method is left without a body; it does not look at
// which methods an interface has.
TEST(RepositoryInterfaces, AreAbstract) {
    // EXPECT lets the remaining interfaces be checked after one fails, so a single run names every
    // interface that is no longer abstract.
    EXPECT_TRUE(std::is_abstract_v<StatusRepository>);
    EXPECT_TRUE(std::is_abstract_v<ClarificationRepository>);
    EXPECT_TRUE(std::is_abstract_v<CustomerRepository>);
    EXPECT_TRUE(std::is_abstract_v<AcsRepository>);
    EXPECT_TRUE(std::is_abstract_v<Threeds2Repository>);
    EXPECT_TRUE(std::is_abstract_v<AnalyticsRepository>);
    EXPECT_TRUE(std::is_abstract_v<ProcessRepository>);
    EXPECT_TRUE(std::is_abstract_v<InitRepository>);
    EXPECT_TRUE(std::is_abstract_v<PayRepository>);
}

}  // namespace
}  // namespace tazu::core

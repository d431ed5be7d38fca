/*
 * Checks that the default factory and a constructor call without arguments build the same empty
 * account.
 */
#include "TazuCore/domain/entities/customer/account/Account.h"

#include <gtest/gtest.h>

#include <optional>

namespace tazu::core {
namespace {

TEST(Account, FactoryDefaultAndLeftOutArgumentsGiveIdZeroAndNoTexts) {
    // Both ways go through the same checks, so a default changed in just one of them fails.
    for (const auto& account : {Account::Factory::default_(), std::make_shared<const Account>()}) {
        EXPECT_EQ(account->id, 0);
        EXPECT_EQ(account->number, std::nullopt);
        EXPECT_EQ(account->type, std::nullopt);
        EXPECT_EQ(account->cardHolder, std::nullopt);
        EXPECT_EQ(account->expiryMonth, std::nullopt);
        EXPECT_EQ(account->expiryYear, std::nullopt);
    }
}

}  // namespace
}  // namespace tazu::core

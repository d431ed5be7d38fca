/*
 * Checks the default saved account, where all but the id is absent or null.
 */
#include "TazuCore/domain/entities/init/SavedAccount.h"

#include <gtest/gtest.h>

#include <optional>

namespace tazu::core {
namespace {

TEST(SavedAccount, DefaultsHaveIdZeroAndNothingElse) {
    const auto saved = SavedAccount::default_();
    EXPECT_EQ(saved->id, 0);
    EXPECT_EQ(saved->number, std::nullopt);
    EXPECT_EQ(saved->type, std::nullopt);
    EXPECT_EQ(saved->token, std::nullopt);
    EXPECT_EQ(saved->cardExpiry, nullptr);
    EXPECT_EQ(saved->cardType, std::nullopt);
    // A second call must return another object, so two callers do not share one default record.
    EXPECT_NE(SavedAccount::default_(), saved);
}

}  // namespace
}  // namespace tazu::core

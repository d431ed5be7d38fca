/*
 * Checks that the callback made by sessionIdOf keeps no copy of the id: one sid object follows the
 * storage through set, change and clear. A null storage gives an empty callback, not one that
 * returns nullopt.
 */
#include "TazuCore/network/features/SessionIdProvider.h"

#include <gtest/gtest.h>

#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"

namespace tazu::core {
namespace {

TEST(SessionIdProviderTest, ReadsTheStoreAfreshAtEveryCall) {
    auto storage = std::make_shared<InMemorySessionStorageImpl>();
    auto sid = sessionIdOf(storage);
    EXPECT_EQ(sid(), std::nullopt);
    storage->setSid("S-1");
    EXPECT_EQ(sid(), "S-1");
    storage->setSid("S-2");
    EXPECT_EQ(sid(), "S-2");
    storage->clear();
    EXPECT_EQ(sid(), std::nullopt);
    EXPECT_FALSE(sessionIdOf(nullptr));
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks lookups of translated texts that may be plain strings or messages with links, both kept
 * under keys in one session store. Each kind has its own getter, and asking the wrong one gives an
 * absent result instead of a conversion. The manager is built before the store is filled, so the
 * tests also show that it reads the current contents on each lookup.
 */
#include "TazuCore/manager/resource/StringResourceManagerImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "tests/TazuCore/data/source/memory/session/SessionStoreSamples.h"

namespace tazu::core {
namespace {

// `store` comes first because `manager` is initialised from it.
struct StringResourceManagerImplTest : ::testing::Test {
    std::shared_ptr<SessionRepository> store =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    StringResourceManagerImpl manager{store};
};

TEST_F(StringResourceManagerImplTest, EachLookupAnswersOnlyItsOwnKindOfText) {
    // Kept in a variable because the link comparison is by pointer: the getter has to return this
    // very object.
    const auto agreement = testing::linkMessage("I agree to the terms");
    store->setTranslations({
        {"title", std::string("Payment")},
        {"empty", std::string("")},
        {"cof_agreements", agreement},
    });

    struct Row {
        std::string key;
        std::optional<std::string> text;
        std::shared_ptr<const LinkMessage> link;
    };
    const std::vector<Row> rows = {
        {"title", "Payment", nullptr},
        {"empty", "", nullptr},  // an empty text is still a text
        {"cof_agreements", std::nullopt, agreement},
        {"Title", std::nullopt, nullptr},  // exact, case-sensitive
        {"title ", std::nullopt, nullptr},
        {"missing", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    // Both getters are asked for the same key, so a row also proves that the other kind stays
    // absent.
    for (const auto& row : rows) {
        EXPECT_EQ(manager.getStringByKey(row.key), row.text) << row.key;
        EXPECT_EQ(manager.getLinkMessageByKey(row.key), row.link) << row.key;
    }
}

TEST_F(StringResourceManagerImplTest, FollowsTheStoreWithoutBeingRebuilt) {
    EXPECT_EQ(manager.getStringByKey("title"), std::nullopt) << "empty store";
    EXPECT_EQ(manager.getLinkMessageByKey("title"), nullptr) << "empty store";

    store->setTranslations({{"title", std::string("First")}});
    EXPECT_EQ(manager.getStringByKey("title"), "First");

    // The key survives but changes kind, so the text getter must now find nothing while the link
    // getter does.
    store->setTranslations({{"title", testing::linkMessage("Second")}});
    EXPECT_EQ(manager.getStringByKey("title"), std::nullopt);
    // Guards the dereference on the next line.
    ASSERT_NE(manager.getLinkMessageByKey("title"), nullptr);
    EXPECT_EQ(manager.getLinkMessageByKey("title")->message, "Second");

    store->clear();
    EXPECT_EQ(manager.getLinkMessageByKey("title"), nullptr);
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks that logo keys and addresses are read from the session store at the moment of the call. A
 * test writes logos through the store and reads them back through a manager built once beforehand,
 * so a manager that cached its data would fail.
 */
#include "TazuCore/manager/resource/SecureLogoResourceManagerImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"

namespace tazu::core {
namespace {

using Keys = std::vector<std::string>;

// Members are initialised in declaration order, so `store` must stay above `manager`, which is
// built from it. A new fixture per test means an empty store at the start.
struct SecureLogoResourceManagerImplTest : ::testing::Test {
    std::shared_ptr<SessionRepository> store =
        std::make_shared<SessionRepositoryImpl>(std::make_shared<InMemorySessionStorageImpl>());
    SecureLogoResourceManagerImpl manager{store};
};

TEST_F(SecureLogoResourceManagerImplTest, KeysInTheAnswersOrderAndExactLookups) {
    EXPECT_EQ(manager.allKeys(), Keys{}) << "empty store";
    EXPECT_EQ(manager.getLogoUrl("visa"), std::nullopt) << "empty store";

    store->setSecureLogos({{"visa", "https://logos.test/visa.svg"},
                           {"mastercard", "https://logos.test/mc.svg"},
                           {"amex", "https://logos.test/amex.svg"}});

    // The order is the one given to the store; sorted keys would put amex first.
    EXPECT_EQ(manager.allKeys(), (Keys{"visa", "mastercard", "amex"}));
    struct Row {
        std::string key;
        std::optional<std::string> url;
    };
    const std::vector<Row> rows = {
        {"mastercard", "https://logos.test/mc.svg"},
        {"Mastercard", std::nullopt},
        {"mir", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(manager.getLogoUrl(row.key), row.url) << row.key;
}

TEST_F(SecureLogoResourceManagerImplTest, FollowsTheStoreWithoutBeingRebuilt) {
    store->setSecureLogos({{"visa", "https://logos.test/visa.svg"}});
    EXPECT_EQ(manager.allKeys(), Keys{"visa"});

    store->setSecureLogos({{"mir", "https://logos.test/mir.svg"}});
    // Setting logos replaces the whole set rather than adding to it, so visa is gone.
    EXPECT_EQ(manager.allKeys(), Keys{"mir"});
    EXPECT_EQ(manager.getLogoUrl("visa"), std::nullopt);
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks that the session repository passes reads, writes and clearing straight to its storage.
 * Both tests work on one storage object shared with the repository: the first fills the storage
 * and reads through the repository, the second writes through the repository and looks into the
 * storage. The same fill helper serves both sides, so both get the same samples.
 */
#include "TazuCore/data/repository/session/SessionRepositoryImpl.h"

#include <gtest/gtest.h>

#include <memory>

#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"
#include "tests/TazuCore/data/source/memory/session/SessionStoreSamples.h"

namespace tazu::core {
namespace {

struct SessionRepositoryImplTest : ::testing::Test {
    // Declared before the repository, which is built from it. The test keeps its own pointer to
    // see behind the repository.
    std::shared_ptr<InMemorySessionStorageImpl> storage = std::make_shared<InMemorySessionStorageImpl>();
    SessionRepositoryImpl repository{storage};
};

TEST_F(SessionRepositoryImplTest, GettersAnswerTheObjectsTheStorageHolds) {
    testing::fill(*storage);

    EXPECT_EQ(repository.getSid(), storage->getSid());
    // Payment info is compared by pointer, so a getter that handed out an equal copy would fail.
    EXPECT_EQ(repository.getPaymentInfo(), storage->getPaymentInfo());
    EXPECT_EQ(repository.getRecurrentInfo(), storage->getRecurrentInfo());
    EXPECT_EQ(repository.getTranslations(), storage->getTranslations());
    EXPECT_EQ(repository.getSecureLogos(), storage->getSecureLogos());
    EXPECT_EQ(repository.getPaymentMethods(), storage->getPaymentMethods());
    EXPECT_EQ(repository.getSavedAccounts(), storage->getSavedAccounts());
    EXPECT_EQ(repository.getPayment(), storage->getPayment());
    EXPECT_EQ(repository.getAdditionalFields(), storage->getAdditionalFields());
}

TEST_F(SessionRepositoryImplTest, SettersAndClearReachTheStorage) {
    testing::fill(repository);
    // The values and sizes expected here come from the samples in fill, so a change there has to
    // be repeated in this test.
    EXPECT_EQ(storage->getSid(), "01JB7K4MQ2X9D3F8RTVW5N6PHZ");
    EXPECT_EQ(storage->getPaymentInfo()->paymentId, "id_1");
    EXPECT_NE(storage->getRecurrentInfo(), nullptr);
    EXPECT_EQ(storage->getTranslations()->size(), 2u);
    EXPECT_EQ(storage->getSecureLogos()->size(), 1u);
    EXPECT_EQ(storage->getPaymentMethods()->size(), 2u);
    EXPECT_EQ(storage->getSavedAccounts()->size(), 2u);
    EXPECT_NE(storage->getPayment(), nullptr);
    EXPECT_EQ(storage->getAdditionalFields()->size(), 1u);

    // Cleared through the repository but checked on the storage, so a repository that merely hid
    // the old values would fail.
    repository.clear();
    EXPECT_TRUE(testing::isEmptyStore(*storage));
}

}  // namespace
}  // namespace tazu::core

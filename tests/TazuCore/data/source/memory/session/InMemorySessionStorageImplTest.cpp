/*
 * Checks the in-memory session store: what it answers when fresh, filled, partly replaced and
 * cleared, and how it behaves when several threads use it. Shared sample helpers fill a store and
 * tell whether it is empty. Two rules run through the tests: a setter touches its own value alone,
 * and a list handed to a reader stays as it was, whatever is stored later.
 */
#include "TazuCore/data/source/memory/session/InMemorySessionStorageImpl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/TazuCore/data/source/memory/session/SessionStoreSamples.h"

namespace tazu::core {
namespace {

using testing::account;
using testing::fill;
using testing::isEmptyStore;
using testing::method;

TEST(InMemorySessionStorageImpl, FreshAndClearedStoresAnswerAlike) {
    InMemorySessionStorageImpl store;
    EXPECT_TRUE(isEmptyStore(store));

    fill(store);
    EXPECT_EQ(store.getSid(), "01JB7K4MQ2X9D3F8RTVW5N6PHZ");
    EXPECT_EQ(store.getTranslations()->size(), 2u);
    EXPECT_EQ(store.getPaymentMethods()->size(), 2u);
    EXPECT_NE(store.getPayment(), nullptr);

    store.clear();
    EXPECT_TRUE(isEmptyStore(store));
    fill(store);
    store.clear();
    EXPECT_TRUE(isEmptyStore(store)) << "a second round clears as well";
}

TEST(InMemorySessionStorageImpl, EmptySessionIdIsAPresentValue) {
    InMemorySessionStorageImpl store;
    store.setSid("");
    // An empty id counts as set; only a missing value means that there is no session id.
    ASSERT_TRUE(store.getSid().has_value());
    EXPECT_EQ(*store.getSid(), "");
}

TEST(InMemorySessionStorageImpl, ASetterReplacesItsWholeValueAndNothingElse) {
    InMemorySessionStorageImpl store;
    fill(store);
    // Both lists are read before the setter runs, to show afterwards that replacing the saved
    // accounts left them alone.
    const auto methodsBefore = store.getPaymentMethods();
    const auto logosBefore = store.getSecureLogos();

    store.setSavedAccounts({account(7)});

    ASSERT_EQ(store.getSavedAccounts()->size(), 1u);
    EXPECT_EQ(store.getSavedAccounts()->front()->id, 7);
    EXPECT_EQ(store.getPaymentMethods(), methodsBefore);
    EXPECT_EQ(store.getSecureLogos(), logosBefore);
}

// Passing null does not remove one of these records: the setter leaves the stored one in place,
// and clear is what empties them.
TEST(InMemorySessionStorageImpl, NullRecordsLeaveTheStoredOnes) {
    InMemorySessionStorageImpl store;
    fill(store);
    struct Row {
        const char* name;
        std::function<void()> setNull;
        // The getters return pointers to different types, so each one is reduced to const void*
        // and a single loop can compare addresses.
        std::function<const void*()> current;
    };
    const std::vector<Row> rows = {
        {"paymentInfo", [&] { store.setPaymentInfo(nullptr); }, [&]() -> const void* { return store.getPaymentInfo().get(); }},
        {"recurrentInfo", [&] { store.setRecurrentInfo(nullptr); },
         [&]() -> const void* { return store.getRecurrentInfo().get(); }},
        {"payment", [&] { store.setPayment(nullptr); }, [&]() -> const void* { return store.getPayment().get(); }},
    };
    for (const auto& row : rows) {
        const void* before = row.current();
        // Without this check a record that was not filled would pass as well, because null before
        // equals null after.
        ASSERT_NE(before, nullptr) << row.name;
        row.setNull();
        EXPECT_EQ(row.current(), before) << row.name;
    }
}

TEST(InMemorySessionStorageImpl, AReaderKeepsTheListItGotWhileItIsReplaced) {
    InMemorySessionStorageImpl store;
    store.setPaymentMethods({method("card"), method("apple_pay_core")});
    // The list must outlive both a replacement and a clear, so the store may not change a list in
    // place once it has handed it out.
    const auto held = store.getPaymentMethods();

    store.setPaymentMethods({method("aps")});
    store.clear();

    ASSERT_EQ(held->size(), 2u);
    EXPECT_EQ(held->at(1)->code, "apple_pay_core");
}

TEST(InMemorySessionStorageImpl, ConcurrentReadersSeeWholeLists) {
    InMemorySessionStorageImpl store;
    const SessionStorage::SavedAccounts one = {account(1)};
    // The lists differ in length, so the size gives a mixture away: 1 and 3 are whole lists, while
    // 2 would be a half-written one.
    const SessionStorage::SavedAccounts three = {account(1), account(2), account(3)};
    // Stored before the threads start, because a reader counts a missing list as torn too.
    store.setSavedAccounts(one);

    constexpr int kRounds = 5000;
    // Atomic because both reader threads add to it; the assertion itself waits until they are
    // done.
    std::atomic<int> torn{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&] {
            // Each writer switches lists on every round, three on even rounds and one on odd
            // rounds, so readers keep meeting replacements.
            for (int i = 0; i < kRounds; ++i) store.setSavedAccounts(i % 2 ? one : three);
        });
    }
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                const auto list = store.getSavedAccounts();
                if (!list || (list->size() != 1 && list->size() != 3)) ++torn;
            }
        });
    }
    // The threads use store and torn by reference, so they have to end before these go out of
    // scope. Joining also makes the count final, and destroying a thread that was not joined would
    // end the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace tazu::core

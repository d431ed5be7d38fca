/*
 * Checks that RecurrentInfo and RecipientInfo put each constructor argument into its own field and
 * leave omitted ones absent. Both take long runs of text arguments, where the compiler cannot
 * catch a swap, so each position gets a different text. An empty schedule and an absent one are
 * separate states and must stay so.
 */
#include "TazuCore/domain/entities/RecurrentInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "TazuCore/domain/entities/RecipientInfo.h"

namespace tazu::core {
namespace {

TEST(RecurrentInfo, DefaultsRegisterAndKeepsEmptyScheduleApartFromAbsent) {
    const RecurrentInfo plain;
    // The trailing underscore is needed because register is a reserved word in C++.
    EXPECT_TRUE(plain.register_);
    EXPECT_FALSE(plain.type);
    EXPECT_FALSE(plain.interval);
    EXPECT_FALSE(plain.amount);
    EXPECT_FALSE(plain.schedule);

    // The schedule is the last parameter, so the ten optional ones before it have to be spelled
    // out as absent.
    const RecurrentInfo withEmptySchedule(false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          RecurrentInfo::Schedule{});
    EXPECT_FALSE(withEmptySchedule.register_);
    // An assertion that stops the test, because the next line dereferences the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(withEmptySchedule.schedule);
    EXPECT_TRUE(withEmptySchedule.schedule->empty());
}

TEST(RecurrentInfo, ConstructorKeepsEachValueInItsOwnField) {
    const auto item = std::make_shared<const RecurrentInfoSchedule>("2026-01-01", 500);
    // The amount 5'000'000'000 is above the 32-bit maximum of 2'147'483'647, so storing it in a
    // narrower type would fail the check below.
    const RecurrentInfo info(true, "R", "01", "02", "2030", "M", 3, "10:00", "2026-01-01", "sp-1",
                             std::int64_t{5'000'000'000}, RecurrentInfo::Schedule{item});
    EXPECT_EQ(info.type, "R");
    EXPECT_EQ(info.expiryDay, "01");
    EXPECT_EQ(info.expiryMonth, "02");
    EXPECT_EQ(info.expiryYear, "2030");
    EXPECT_EQ(info.period, "M");
    EXPECT_EQ(info.interval, 3);
    EXPECT_EQ(info.time, "10:00");
    EXPECT_EQ(info.startDate, "2026-01-01");
    EXPECT_EQ(info.scheduledPaymentID, "sp-1");
    EXPECT_EQ(info.amount, 5'000'000'000);
    ASSERT_TRUE(info.schedule);
    // Must hold before front() is called, which is undefined on an empty container.
    ASSERT_EQ(info.schedule->size(), 1u);
    EXPECT_EQ(info.schedule->front(), item);
    EXPECT_EQ(item->date, "2026-01-01");
    EXPECT_EQ(item->amount, 500);
}

TEST(RecipientInfo, ConstructorKeepsEachValueInItsOwnField) {
    const RecipientInfo info("owner", "wallet", "DE", "4111", "HOLDER", "street", "city", "st", "first", "last");
    EXPECT_EQ(info.walletOwner, "owner");
    EXPECT_EQ(info.walletId, "wallet");
    EXPECT_EQ(info.country, "DE");
    EXPECT_EQ(info.pan, "4111");
    EXPECT_EQ(info.cardHolder, "HOLDER");
    EXPECT_EQ(info.address, "street");
    EXPECT_EQ(info.city, "city");
    EXPECT_EQ(info.stateCode, "st");
    EXPECT_EQ(info.firstName, "first");
    EXPECT_EQ(info.lastName, "last");
    EXPECT_FALSE(RecipientInfo().pan);
}

}  // namespace
}  // namespace tazu::core

#include "TazuCore/domain/entities/CalendarDate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tazu::core {
namespace {

TEST(CalendarDate, LocalDateOfMidMonthInstantIsThatMonthInAnyZone) {
    // 2026-03-15T12:00:00Z lies on 14, 15 or 16 March in every time zone.
    const auto instant = std::chrono::sys_days{std::chrono::year{2026} / 3 / 15} + std::chrono::hours{12};
    const CalendarDate date = localCalendarDate(instant);
    EXPECT_EQ(date.year, 2026);
    EXPECT_EQ(date.month, 3);
    EXPECT_GE(date.day, 14);
    EXPECT_LE(date.day, 16);
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks the text that WireDateTime::of makes from a broken-down local time: hh:mm:ss for the time
 * and dd-mm-yyyy for the date, whatever the process locale is.
 */
#include "zelvoSDK/records/WireDateTime.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace zelvoSDK {
namespace {

// std::tm counts years from 1900 and months from 0, so 2026 and 3 are stored as 126 and 2.
std::tm brokenDown(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return parts;
}

TEST(WireDateTime, TwoDigitTimeAndDayMonthFourDigitYear) {
    struct Case {
        std::tm local;
        std::string time;
        std::string date;
    };
    // The last two rows pin the edges: year 987 is padded to 0987, 12345 keeps its five digits,
    // and a leap second of 60 passes through.
    const std::vector<Case> cases = {
        {brokenDown(2026, 3, 4, 5, 6, 7), "05:06:07", "04-03-2026"},
        {brokenDown(1999, 12, 31, 23, 59, 59), "23:59:59", "31-12-1999"},
        {brokenDown(2027, 1, 1, 0, 0, 0), "00:00:00", "01-01-2027"},
        {brokenDown(987, 10, 10, 12, 30, 60), "12:30:60", "10-10-0987"},
        {brokenDown(12345, 6, 15, 9, 5, 1), "09:05:01", "15-06-12345"},
    };
    for (const auto& c : cases) {
        const WireDateTime wire = WireDateTime::of(c.local);
        EXPECT_EQ(wire.time, c.time);
        EXPECT_EQ(wire.date, c.date);
    }
}

// Groups every digit, as some locales group thousands.
struct GroupingEveryDigit : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // The group size is the character's numeric value, so this is a size of one, not the digit 1.
    std::string do_grouping() const override { return "\1"; }
};

TEST(WireDateTime, IgnoresTheProcessLocale) {
    // The new locale owns the facet and deletes it. The old global locale is put back before the
    // checks.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingEveryDigit));
    const WireDateTime wire = WireDateTime::of(brokenDown(2026, 11, 12, 13, 14, 15));
    std::locale::global(previous);
    EXPECT_EQ(wire.time, "13:14:15");
    EXPECT_EQ(wire.date, "12-11-2026");
}

}  // namespace
}  // namespace zelvoSDK

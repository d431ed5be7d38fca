/*
 * Checks how SdkExpiry reads month/year text, judges it, writes it back and compares it with a
 * given day. Text of another form leaves month and year absent, and every later question about it
 * then gets false or an empty string. The comparison takes the day as an argument, so the results
 * do not depend on the clock.
 */
#include "TazuCore/domain/entities/SdkExpiry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

// Holds the full year, whereas an expiry keeps its year as an offset from 2000.
constexpr CalendarDate kMarch2026{2026, 3, 15};

struct ExpiryCase {
    std::string text;
    std::optional<std::int32_t> month;
    std::optional<std::int32_t> year;
    bool valid;
    std::string stringValue;
    bool moreThanMarch2026;
};

// A four-digit year is reduced by 2000, so 07/2030 gives 30 and 07/1999 gives -1. Writing back
// pads the month but not the year: 12/05 becomes 12/5. isMoreThanNow does not imply validity,
// since 13/30 is invalid and still later than March 2026.
TEST(SdkExpiry, ReadsMonthSlashYear) {
    const std::vector<ExpiryCase> cases = {
        {"12/25", 12, 25, true, "12/25", false},
        {"03/26", 3, 26, true, "03/26", true},
        {"02/26", 2, 26, true, "02/26", false},
        {"1/25", 1, 25, true, "01/25", false},
        {"3/26", 3, 26, true, "03/26", true},
        {"07/2030", 7, 30, true, "07/30", true},
        {"7/2030", 7, 30, true, "07/30", true},
        {"12/05", 12, 5, true, "12/5", false},
        {"00/00", 0, 0, false, "00/0", false},
        {"13/30", 13, 30, false, "13/30", true},
        {"07/2000", 7, 0, false, "07/0", false},
        {"07/1999", 7, -1, false, "07/-1", false},
    };
    for (const auto& c : cases) {
        const SdkExpiry expiry(c.text);
        EXPECT_EQ(expiry.month, c.month) << c.text;
        EXPECT_EQ(expiry.year, c.year) << c.text;
        EXPECT_EQ(expiry.isValid(), c.valid) << c.text;
        EXPECT_EQ(expiry.stringValue(), c.stringValue) << c.text;
        EXPECT_EQ(expiry.isMoreThanNow(kMarch2026), c.moreThanMarch2026) << c.text;
    }
}

// An exception from the constructor would fail the test by itself. The month 99999999999 does not
// fit in 32 bits and must be turned down like any other bad text, as must signs, spaces and digits
// outside ASCII.
TEST(SdkExpiry, TextOfAnotherFormIsInvalidWithoutThrowing) {
    const std::vector<std::string> texts = {
        "", "/", "12/", "/25", "ab/cd", "1225", "12-25", "1/2/25", "123/25", "1/250", "1/20300", "+1/25",
        "-1/25", "1/-5", " 1/25", "1/25 ", "1 /25", "٣/25", "99999999999/25", "12/2a",
    };
    for (const auto& text : texts) {
        const SdkExpiry expiry(text);
        EXPECT_FALSE(expiry.month) << text;
        EXPECT_FALSE(expiry.year) << text;
        EXPECT_FALSE(expiry.isValid()) << text;
        EXPECT_FALSE(expiry.isMoreThanNow(kMarch2026)) << text;
        EXPECT_EQ(expiry.stringValue(), "") << text;
    }
}

// An expiry of 12/25 holds on 31 December 2025 and ends on 1 January 2026. For 01/26 seen from
// December 2025 the month number is the smaller one, so the years have to be compared first.
TEST(SdkExpiry, CountsAsCurrentThroughTheWholeExpiryMonth) {
    struct Case {
        std::string text;
        CalendarDate today;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"12/25", {2025, 12, 1}, true},   {"12/25", {2025, 12, 31}, true}, {"12/25", {2026, 1, 1}, false},
        {"01/26", {2025, 12, 31}, true},  {"01/26", {2026, 2, 1}, false},  {"12/99", {2099, 12, 31}, true},
        {"05/2030", {2030, 6, 1}, false}, {"05/30", {2029, 11, 30}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SdkExpiry(c.text).isMoreThanNow(c.today), c.expected)
            << c.text << " on " << c.today.year << "-" << c.today.month << "-" << c.today.day;
    }
}

}  // namespace
}  // namespace tazu::core

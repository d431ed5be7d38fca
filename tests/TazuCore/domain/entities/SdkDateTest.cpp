/*
 * Checks how SdkDate reads day-month-year text, judges it and writes it back. Text of the wrong
 * form leaves all three numbers absent and gives an empty string. Text of the right form keeps its
 * numbers even when they are out of range, and isValid then reports that.
 */
#include "TazuCore/domain/entities/SdkDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

struct DateCase {
    std::string text;
    std::optional<std::int32_t> date;
    std::optional<std::int32_t> month;
    std::optional<std::int32_t> year;
    bool valid;
    // Rebuilt from the numbers, not the input: 1-2-2024 comes back as 01-02-2024, while year 0000
    // comes back as a single 0.
    std::string stringValue;
};

// Validity looks at each part by itself, so 31-02-2024 counts as valid, while day 0, day 32, month
// 13 and year 0 do not.
TEST(SdkDate, ReadsDayMonthYear) {
    const std::optional<std::int32_t> none;
    const std::vector<DateCase> cases = {
        {"05-11-2024", 5, 11, 2024, true, "05-11-2024"},
        {"31-02-2024", 31, 2, 2024, true, "31-02-2024"},
        {"1-2-2024", 1, 2, 2024, true, "01-02-2024"},
        {"01-01-0000", 1, 1, 0, false, "01-01-0"},
        {"00-05-2024", 0, 5, 2024, false, "00-05-2024"},
        {"32-05-2024", 32, 5, 2024, false, "32-05-2024"},
        {"10-13-2024", 10, 13, 2024, false, "10-13-2024"},
        {"05-11", none, none, none, false, ""},
        {"5", none, none, none, false, ""},
        {"", none, none, none, false, ""},
        {"05112024", none, none, none, false, ""},
        {"05-11-24", none, none, none, false, ""},
        {"05-11-20245", none, none, none, false, ""},
        {"005-11-2024", none, none, none, false, ""},
        {"05-11-2024-1", none, none, none, false, ""},
        {"+5-11-2024", none, none, none, false, ""},
        {"05/11/2024", none, none, none, false, ""},
        {"aa-bb-cccc", none, none, none, false, ""},
    };
    for (const auto& c : cases) {
        const SdkDate date(c.text);
        EXPECT_EQ(date.date, c.date) << c.text;
        EXPECT_EQ(date.month, c.month) << c.text;
        EXPECT_EQ(date.year, c.year) << c.text;
        EXPECT_EQ(date.isValid(), c.valid) << c.text;
        EXPECT_EQ(date.stringValue(), c.stringValue) << c.text;
    }
}

}  // namespace
}  // namespace tazu::core

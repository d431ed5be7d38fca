#pragma once

#include <chrono>
#include <cstdint>

namespace tazu::core {

// A day of the Gregorian calendar, as the device's clock and time zone see it. Date checks take
// it as a parameter so that "today" can be fixed by the caller.
struct CalendarDate {
    std::int32_t year;
    std::int32_t month;  // 1..12
    std::int32_t day;    // 1..31

    bool operator==(const CalendarDate&) const = default;
};

// The local date of an instant in the device's current time zone, read afresh at each call.
CalendarDate localCalendarDate(std::chrono::system_clock::time_point instant);

}  // namespace tazu::core

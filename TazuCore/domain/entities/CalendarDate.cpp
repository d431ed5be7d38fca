#include "TazuCore/domain/entities/CalendarDate.h"

#include <ctime>

namespace tazu::core {

CalendarDate localCalendarDate(std::chrono::system_clock::time_point instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm parts{};
    // localtime_r re-reads the zone and, unlike localtime, shares no buffer between threads.
    if (localtime_r(&seconds, &parts) == nullptr) gmtime_r(&seconds, &parts);
    return CalendarDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace tazu::core

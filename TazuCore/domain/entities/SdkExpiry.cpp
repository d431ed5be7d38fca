/*
 * Reads a card expiry into a month and a year counted from 2000. The two are set together or both
 * stay absent, so an unread expiry is neither valid nor current and has an empty text.
 */
#include "TazuCore/domain/entities/SdkExpiry.h"

#include "TazuCore/domain/entities/DateText.h"

namespace tazu::core {

SdkExpiry::SdkExpiry(std::string_view text) {
    const auto segments = dateText::split(text, '/');
    if (segments.size() != 2) return;
    const auto parsedMonth = dateText::readDigits(segments[0], 1, 2);
    std::optional<std::int32_t> parsedYear;
    if (segments[1].size() == 2) {
        parsedYear = dateText::readDigits(segments[1], 2, 2);
    } else if (auto fullYear = dateText::readDigits(segments[1], 4, 4)) {
        parsedYear = *fullYear - 2000;
    }
    // Checked before either field is written, so "07/3" leaves the month absent too.
    if (!parsedMonth || !parsedYear) return;
    month = parsedMonth;
    year = parsedYear;
}

bool SdkExpiry::isValid() const { return month && year && *month >= 1 && *month <= 12 && *year > 0; }

bool SdkExpiry::isMoreThanNow(const CalendarDate& today) const {
    if (!month || !year) return false;
    // Counting in months puts July 2030 at 24367 on both sides, so a card still passes during its
    // own expiry month.
    const std::int64_t expiryMonths = (2000 + std::int64_t{*year}) * 12 + *month;
    const std::int64_t currentMonths = std::int64_t{today.year} * 12 + today.month;
    return expiryMonths >= currentMonths;
}

bool SdkExpiry::isMoreThanNow() const {
    return isMoreThanNow(localCalendarDate(std::chrono::system_clock::now()));
}

std::string SdkExpiry::stringValue() const {
    if (!month || !year) return {};
    return dateText::twoDigits(*month) + "/" + std::to_string(*year);
}

}  // namespace tazu::core

/*
 * Parses a day-month-year text, checks its ranges and writes it back in padded form.
 */
#include "TazuCore/domain/entities/SdkDate.h"

#include "TazuCore/domain/entities/DateText.h"

namespace tazu::core {

SdkDate::SdkDate(std::string_view text) {
    const auto segments = dateText::split(text, '-');
    if (segments.size() != 3) return;
    const auto parsedDay = dateText::readDigits(segments[0], 1, 2);
    const auto parsedMonth = dateText::readDigits(segments[1], 1, 2);
    const auto parsedYear = dateText::readDigits(segments[2], 4, 4);
    // The fields are set together or not at all: "5-3-31" sets none, as the year needs four
    // digits.
    if (!parsedDay || !parsedMonth || !parsedYear) return;
    date = parsedDay;
    month = parsedMonth;
    year = parsedYear;
}

// A year of "0000" parses but fails here.
bool SdkDate::isValid() const {
    return date && month && year && *date >= 1 && *date <= 31 && *month >= 1 && *month <= 12 && *year > 0;
}

std::string SdkDate::stringValue() const {
    if (!date || !month || !year) return {};
    // "5-3-2031" comes back as "05-03-2031".
    return dateText::twoDigits(*date) + "-" + dateText::twoDigits(*month) + "-" + std::to_string(*year);
}

}  // namespace tazu::core

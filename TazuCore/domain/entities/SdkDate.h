#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tazu::core {

// A calendar date read from a text "day-month-year": day and month as one or two digits, the
// year as four. A text of any other form gives a date without values that is not valid; reading
// never throws. Immutable; compared by identity and shared as std::shared_ptr<const SdkDate>.
struct SdkDate {
    explicit SdkDate(std::string_view text);

    // Day in 1..31, month in 1..12, year above 0. No calendar check: "31-02-2024" is valid.
    bool isValid() const;
    // "DD-MM-YYYY" with the year's leading zeros dropped ("01-01-0"); empty when unread.
    std::string stringValue() const;

    std::optional<std::int32_t> date;  // day of the month
    std::optional<std::int32_t> month;
    std::optional<std::int32_t> year;
};

}  // namespace tazu::core

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TazuCore/domain/entities/CalendarDate.h"

namespace tazu::core {

// A card expiry read from a text "month/year": the month as M or MM, the year as YY or YYYY
// (2030 is kept as 30). A text of any other form gives an expiry without month and year that is
// not valid; reading never throws, since expiry texts come from the customer and the server.
// Immutable; compared by identity and shared as std::shared_ptr<const SdkExpiry>.
struct SdkExpiry {
    explicit SdkExpiry(std::string_view text);

    // Month in 1..12 and year above 0.
    bool isValid() const;
    // True through the whole expiry month of the card: the expiry month is today's month or later.
    bool isMoreThanNow(const CalendarDate& today) const;
    // The same against the device's local date now.
    bool isMoreThanNow() const;
    // "MM/Y…" ("07/30", "12/5"); empty when the text could not be read.
    std::string stringValue() const;

    std::optional<std::int32_t> month;
    std::optional<std::int32_t> year;  // two-digit year: 25 for 2025
};

}  // namespace tazu::core

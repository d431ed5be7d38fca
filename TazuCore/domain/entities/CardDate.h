#pragma once

#include <cstdint>

namespace tazu::core {

// Expiry month and year of a card typed by the customer, passed on to the card payload exactly
// as given: nothing is checked here. Immutable; compared by identity and shared as
// std::shared_ptr<const CardDate>.
struct CardDate {
    CardDate(std::int32_t month, std::int32_t year) : month(month), year(year) {}

    std::int32_t month;
    std::int32_t year;
};

}  // namespace tazu::core

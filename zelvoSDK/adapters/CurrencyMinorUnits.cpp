/*
 * Finds a currency's number of decimal places by searching a fixed table of exceptions, with 2 as
 * the answer for the rest.
 */
#include "zelvoSDK/adapters/CurrencyMinorUnits.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvoSDK {

int currencyMinorUnits(std::string_view currencyCode) {
    // The active codes whose minor unit is not 2.
    static constexpr std::array<std::pair<std::string_view, int>, 26> exceptions{{
        {"BHD", 3}, {"BIF", 0}, {"CLF", 4}, {"CLP", 0}, {"DJF", 0}, {"GNF", 0}, {"IQD", 3},
        {"ISK", 0}, {"JOD", 3}, {"JPY", 0}, {"KMF", 0}, {"KRW", 0}, {"KWD", 3}, {"LYD", 3},
        {"OMR", 3}, {"PYG", 0}, {"RWF", 0}, {"TND", 3}, {"UGX", 0}, {"UYI", 0}, {"UYW", 4},
        {"VND", 0}, {"VUV", 0}, {"XAF", 0}, {"XOF", 0}, {"XPF", 0},
    }};
    // The scan is linear, so rows may stand in any order. Keep the array size equal to the row
    // count: a spare row would hold an empty code with 0, and an empty input would then give 0
    // instead of 2.
    const auto found = std::find_if(exceptions.begin(), exceptions.end(),
                                    [&](const auto& row) { return row.first == currencyCode; });
    return found == exceptions.end() ? 2 : found->second;
}

}  // namespace zelvoSDK

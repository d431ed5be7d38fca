/*
 * Gives each period two texts: the letter that makeCoreRecurrentInfo passes to the core, and the
 * full name that keys the period object in RecurrentInfo's JSON.
 */
#include "zelvoSDK/records/RecurrentPeriod.h"

namespace zelvoSDK {

std::string_view rawValue(RecurrentPeriod period) {
    switch (period) {
        case RecurrentPeriod::Day: return "D";
        case RecurrentPeriod::Week: return "W";
        case RecurrentPeriod::Month: return "M";
        case RecurrentPeriod::Quarter: return "Q";
        case RecurrentPeriod::Year: return "Y";
    }
    // Reached only by a number cast to the enum, such as 9.
    return {};
}

std::string_view caseName(RecurrentPeriod period) {
    switch (period) {
        case RecurrentPeriod::Day: return "Day";
        case RecurrentPeriod::Week: return "Week";
        case RecurrentPeriod::Month: return "Month";
        case RecurrentPeriod::Quarter: return "Quarter";
        case RecurrentPeriod::Year: return "Year";
    }
    return {};
}

}  // namespace zelvoSDK

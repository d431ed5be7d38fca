/*
 * Maps each type to the letter used in both RecurrentInfo's JSON and the core's record.
 */
#include "zelvoSDK/records/RecurrentType.h"

namespace zelvoSDK {

std::string_view rawValue(RecurrentType type) {
    switch (type) {
        case RecurrentType::R: return "R";
        case RecurrentType::C: return "C";
        case RecurrentType::U: return "U";
    }
    return {};
}

}  // namespace zelvoSDK

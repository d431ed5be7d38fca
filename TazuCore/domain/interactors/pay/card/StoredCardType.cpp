/*
 * Converts stored-card types to their names and numbers, and numbers back to types.
 */
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"

namespace tazu::core {

std::string_view name(StoredCardType type) {
    switch (type) {
        case StoredCardType::None: return "NONE";
        case StoredCardType::Type0: return "TYPE_0";
        case StoredCardType::Type1: return "TYPE_1";
        case StoredCardType::Type2: return "TYPE_2";
        case StoredCardType::Type3: return "TYPE_3";
        case StoredCardType::Type4: return "TYPE_4";
        case StoredCardType::Type5: return "TYPE_5";
        case StoredCardType::Type6: return "TYPE_6";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer.
    return "NONE";
}

std::optional<std::int32_t> value(StoredCardType type) {
    if (type == StoredCardType::None) return std::nullopt;
    // None takes position 0, so Type0's position is subtracted: Type3 is 4 - 1 = 3.
    return static_cast<std::int32_t>(type) - static_cast<std::int32_t>(StoredCardType::Type0);
}

StoredCardType StoredCardTypeCompanion::from(std::optional<std::int32_t> value) {
    for (auto entry : kAllStoredCardType) {
        // Qualified because the parameter hides the function; nullopt matches None, the first
        // entry.
        if (tazu::core::value(entry) == value) return entry;
    }
    return StoredCardType::None;
}

}  // namespace tazu::core

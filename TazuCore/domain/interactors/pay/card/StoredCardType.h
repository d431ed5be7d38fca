#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tazu::core {

// The kind of stored-card payment a card request declares to the provider. None sends no value.
enum class StoredCardType {
    None,
    Type0,
    Type1,
    Type2,
    Type3,
    Type4,
    Type5,
    Type6,
};

inline constexpr std::array<StoredCardType, 8> kAllStoredCardType{
    StoredCardType::None,  StoredCardType::Type0, StoredCardType::Type1, StoredCardType::Type2,
    StoredCardType::Type3, StoredCardType::Type4, StoredCardType::Type5, StoredCardType::Type6,
};

// Entry name: "NONE", "TYPE_0", ...
std::string_view name(StoredCardType type);
// The number sent to the provider; none for None.
std::optional<std::int32_t> value(StoredCardType type);

struct StoredCardTypeCompanion {
    // The first entry whose value equals `value`: None for no value and for any number outside 0..6.
    static StoredCardType from(std::optional<std::int32_t> value);
    static const std::array<StoredCardType, 8>& values() { return kAllStoredCardType; }
};

}  // namespace tazu::core

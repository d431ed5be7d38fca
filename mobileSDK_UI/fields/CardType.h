#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mobileSDK_UI {

// The UI's closed set of card brands. Unknown is an ordinary case: a card whose brand was not
// recognised.
enum class CardType {
    Forbrugsforeningen,
    Switch,
    Discover,
    Belcard,
    Dankort,
    Mir,
    Amex,
    Maestro,
    Cup,
    Jcb,
    Mastercard,
    Visa,
    DinersClub,
    Unknown,
};

inline constexpr std::size_t kCardTypeCount = 14;

// Every case in declaration order, Forbrugsforeningen first and Unknown last.
const std::array<CardType, kCardTypeCount>& allCardTypes();
// Raw value, the brand code the provider sends and the stem of the brand's icon names:
// "forbrugsforeningen", ..., "diners_club", "unknown".
std::string_view rawValue(CardType type);
// Exact, case-sensitive match; no trimming.
std::optional<CardType> cardTypeFromRawValue(std::string_view raw);
// The brand as customers know it, for texts: "Visa", "Mastercard", "American Express", "UnionPay".
std::string_view brandName(CardType type);

}  // namespace mobileSDK_UI

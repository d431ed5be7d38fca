/*
 * Holds the texts of the card brands in two tables: codes, which are also matched back to a brand,
 * and names for display. The list of all brands is derived from the code table, so a new brand
 * needs a row in both tables and a higher kCardTypeCount.
 */
#include "mobileSDK_UI/fields/CardType.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// Rows follow the declaration order of the enum, because the list below is built from them and the
// header promises that order.
constexpr EnumTable<CardType, std::string_view, kCardTypeCount> kCardTypeRawValues{{{
    {CardType::Forbrugsforeningen, "forbrugsforeningen"},
    {CardType::Switch, "switch"},
    {CardType::Discover, "discover"},
    {CardType::Belcard, "belcard"},
    {CardType::Dankort, "dankort"},
    {CardType::Mir, "mir"},
    {CardType::Amex, "amex"},
    {CardType::Maestro, "maestro"},
    {CardType::Cup, "cup"},
    {CardType::Jcb, "jcb"},
    {CardType::Mastercard, "mastercard"},
    {CardType::Visa, "visa"},
    {CardType::DinersClub, "diners_club"},
    {CardType::Unknown, "unknown"},
}}};

constexpr auto kAllCardTypes = kCardTypeRawValues.allCases();

// Names can differ from the codes by more than case: amex reads American Express and cup reads
// UnionPay, so these must not be used for lookups.
constexpr EnumTable<CardType, std::string_view, kCardTypeCount> kBrandNames{{{
    {CardType::Forbrugsforeningen, "Forbrugsforeningen"},
    {CardType::Switch, "Switch"},
    {CardType::Discover, "Discover"},
    {CardType::Belcard, "Belcard"},
    {CardType::Dankort, "Dankort"},
    {CardType::Mir, "Mir"},
    {CardType::Amex, "American Express"},
    {CardType::Maestro, "Maestro"},
    {CardType::Cup, "UnionPay"},
    {CardType::Jcb, "JCB"},
    {CardType::Mastercard, "Mastercard"},
    {CardType::Visa, "Visa"},
    {CardType::DinersClub, "Diners Club"},
    {CardType::Unknown, "Unknown"},
}}};

}  // namespace

// The reference is to a constant with static storage, so callers may keep it.
const std::array<CardType, kCardTypeCount>& allCardTypes() { return kAllCardTypes; }
std::string_view rawValue(CardType type) { return kCardTypeRawValues.rawValue(type); }
std::optional<CardType> cardTypeFromRawValue(std::string_view raw) { return kCardTypeRawValues.fromRawValue(raw); }
std::string_view brandName(CardType type) { return kBrandNames.rawValue(type); }

}  // namespace mobileSDK_UI

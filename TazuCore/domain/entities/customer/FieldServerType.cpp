/*
 * Translates input kinds to their entry and wire names through one table, and wire names back to
 * kinds by a search that falls back to Text.
 */
#include "TazuCore/domain/entities/customer/FieldServerType.h"

#include <cstddef>

#include "TazuCore/domain/entities/payment/EntryLookup.h"

namespace tazu::core {
namespace {

struct KindRow {
    std::string_view name;
    std::string_view value;
};

// The enumerator's number is the row index, so rows must follow the enum's order: Textarea is 4
// and picks the fifth row. A reordered enum would silently give wrong names.
constexpr std::array<KindRow, kAllFieldServerType.size()> kKindRows{{
    {"TEXT", "text"},
    {"TEL", "tel"},
    {"PASSWORD", "password"},
    {"FILE", "file"},
    {"TEXTAREA", "textarea"},
    {"NUMBER", "number"},
    {"SEARCH", "search"},
    {"URL", "url"},
    {"EMAIL", "email"},
    {"DATE", "date"},
}};

const KindRow& row(FieldServerType type) { return kKindRows[static_cast<std::size_t>(type)]; }

}  // namespace

std::string_view name(FieldServerType type) { return row(type).name; }
std::string_view value(FieldServerType type) { return row(type).value; }

FieldServerType FieldServerTypeCompanion::from(std::string_view type) {
    return firstEntryWithValue(kAllFieldServerType, type).value_or(FieldServerType::Text);
}

}  // namespace tazu::core

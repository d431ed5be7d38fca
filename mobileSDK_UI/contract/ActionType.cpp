/*
 * Converts card actions to and from their numbers and names through two constant tables, one for
 * each kind of text or number.
 */
#include "mobileSDK_UI/contract/ActionType.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

constexpr EnumTable<ActionType, int, 4> kActionTypeRawValues{{{
    {ActionType::Sale, 1},
    {ActionType::Auth, 2},
    {ActionType::Tokenize, 3},
    {ActionType::Verify, 4},
}}};

constexpr EnumTable<ActionType, std::string_view, 4> kNames{{{
    {ActionType::Sale, "Sale"},
    {ActionType::Auth, "Auth"},
    {ActionType::Tokenize, "Tokenize"},
    {ActionType::Verify, "Verify"},
}}};

}  // namespace

// An action without a row gives 0, and likewise an empty name below, so a new case needs a row in
// both tables.
int rawValue(ActionType action) { return kActionTypeRawValues.rawValue(action); }
std::optional<ActionType> actionTypeFromRawValue(int raw) { return kActionTypeRawValues.fromRawValue(raw); }
std::string_view name(ActionType action) { return kNames.rawValue(action); }

}  // namespace mobileSDK_UI

/*
 * Maps the skip options for result screens to integers and names, and integers back to options,
 * through two constant tables.
 */
#include "mobileSDK_UI/root/ScreenDisplayMode.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// These numbers repeat the enumerators' values in the header, so change both together.
constexpr EnumTable<ScreenDisplayMode, int, 2> kScreenDisplayModeRawValues{{{
    {ScreenDisplayMode::HideSuccessFinalPage, 1},
    {ScreenDisplayMode::HideDeclineFinalPage, 2},
}}};

constexpr EnumTable<ScreenDisplayMode, std::string_view, 2> kNames{{{
    {ScreenDisplayMode::HideSuccessFinalPage, "hideSuccessFinalPage"},
    {ScreenDisplayMode::HideDeclineFinalPage, "hideDeclineFinalPage"},
}}};

}  // namespace

int rawValue(ScreenDisplayMode mode) { return kScreenDisplayModeRawValues.rawValue(mode); }
// 2 gives HideDeclineFinalPage; the result is optional because an int may match no row.
std::optional<ScreenDisplayMode> screenDisplayModeFromRawValue(int raw) { return kScreenDisplayModeRawValues.fromRawValue(raw); }
std::string_view name(ScreenDisplayMode mode) { return kNames.rawValue(mode); }

}  // namespace mobileSDK_UI

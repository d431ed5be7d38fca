/*
 * Ties each colour role to the text name it is known by, in one compile-time table that serves
 * both the list of roles and the name lookup. Nothing is computed or allocated at run time, and
 * there is no state to guard. A new role needs an enumerator, a higher kColorRoleCount and a row
 * here, and also a case in the colour switch of each scheme.
 */
#include "mobileSDK_UI/theme/ColorRole.h"

#include "mobileSDK_UI/contract/EnumTable.h"

namespace mobileSDK_UI {
namespace {

// Rows follow the order of the enum. Each name is the enumerator with its first letter in lower
// case, so ColorRole::CvvInfoTint gives "cvvInfoTint". Renaming a string changes what name()
// returns, even though the enumerator stays the same.
constexpr EnumTable<ColorRole, std::string_view, kColorRoleCount> kColorRoleNames{{{
    {ColorRole::SheetDimming, "sheetDimming"},
    {ColorRole::Skeleton, "skeleton"},
    {ColorRole::ShimmerEdge, "shimmerEdge"},
    {ColorRole::ShimmerCenter, "shimmerCenter"},
    {ColorRole::SheetBackground, "sheetBackground"},
    {ColorRole::HeaderText, "headerText"},
    {ColorRole::BrandPrimary, "brandPrimary"},
    {ColorRole::ResultTableBackground, "resultTableBackground"},
    {ColorRole::MethodCellBorder, "methodCellBorder"},
    {ColorRole::SecondaryText, "secondaryText"},
    {ColorRole::PrimaryText, "primaryText"},
    {ColorRole::OverviewText, "overviewText"},
    {ColorRole::MethodCellHeaderBackground, "methodCellHeaderBackground"},
    {ColorRole::MethodCellBackground, "methodCellBackground"},
    {ColorRole::MethodIconTint, "methodIconTint"},
    {ColorRole::CloseButtonTint, "closeButtonTint"},
    {ColorRole::LinkText, "linkText"},
    {ColorRole::InputLabel, "inputLabel"},
    {ColorRole::InputHint, "inputHint"},
    {ColorRole::InputBorder, "inputBorder"},
    {ColorRole::InputBackground, "inputBackground"},
    {ColorRole::InputLabelFocused, "inputLabelFocused"},
    {ColorRole::InputBorderFocused, "inputBorderFocused"},
    {ColorRole::InputBackgroundFocused, "inputBackgroundFocused"},
    {ColorRole::InputLabelError, "inputLabelError"},
    {ColorRole::InputBorderError, "inputBorderError"},
    {ColorRole::InputBackgroundError, "inputBackgroundError"},
    {ColorRole::InputDisabledText, "inputDisabledText"},
    {ColorRole::InputBorderDisabled, "inputBorderDisabled"},
    {ColorRole::RequiredMark, "requiredMark"},
    {ColorRole::PolicyText, "policyText"},
    {ColorRole::LoadingDots, "loadingDots"},
    {ColorRole::SavedCardAccent, "savedCardAccent"},
    {ColorRole::LoadingSubtitle, "loadingSubtitle"},
    {ColorRole::CheckboxBorder, "checkboxBorder"},
    {ColorRole::CheckboxBackground, "checkboxBackground"},
    {ColorRole::CheckboxCheckmark, "checkboxCheckmark"},
    {ColorRole::CheckboxChecked, "checkboxChecked"},
    {ColorRole::ErrorTitle, "errorTitle"},
    {ColorRole::InfoCardText, "infoCardText"},
    {ColorRole::InfoCardDivider, "infoCardDivider"},
    {ColorRole::InfoCardSecondaryText, "infoCardSecondaryText"},
    {ColorRole::CvvInfoTint, "cvvInfoTint"},
}}};

// Taken from the name table, so the roles are not listed a second time.
constexpr auto kAllColorRoles = kColorRoleNames.allCases();

}  // namespace

// The reference is to a constant with static storage, so it may be kept.
const std::array<ColorRole, kColorRoleCount>& allColorRoles() { return kAllColorRoles; }
std::string_view name(ColorRole role) { return kColorRoleNames.rawValue(role); }

}  // namespace mobileSDK_UI

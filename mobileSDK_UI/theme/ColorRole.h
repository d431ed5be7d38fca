#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mobileSDK_UI {

// The colour roles of a colour scheme, in the scheme's member order. Views name colours by role;
// the role's name is the member name views read in QML.
enum class ColorRole {
    SheetDimming,
    Skeleton,
    ShimmerEdge,
    ShimmerCenter,
    SheetBackground,
    HeaderText,
    BrandPrimary,
    ResultTableBackground,
    MethodCellBorder,
    SecondaryText,
    PrimaryText,
    OverviewText,
    MethodCellHeaderBackground,
    MethodCellBackground,
    MethodIconTint,
    CloseButtonTint,
    LinkText,
    InputLabel,
    InputHint,
    InputBorder,
    InputBackground,
    InputLabelFocused,
    InputBorderFocused,
    InputBackgroundFocused,
    InputLabelError,
    InputBorderError,
    InputBackgroundError,
    InputDisabledText,
    InputBorderDisabled,
    RequiredMark,
    PolicyText,
    LoadingDots,
    SavedCardAccent,
    LoadingSubtitle,
    CheckboxBorder,
    CheckboxBackground,
    CheckboxCheckmark,
    CheckboxChecked,
    ErrorTitle,
    InfoCardText,
    InfoCardDivider,
    InfoCardSecondaryText,
    CvvInfoTint,
};

inline constexpr std::size_t kColorRoleCount = 43;

const std::array<ColorRole, kColorRoleCount>& allColorRoles();
// Member name: "sheetDimming", ..., "cvvInfoTint".
std::string_view name(ColorRole role);

}  // namespace mobileSDK_UI

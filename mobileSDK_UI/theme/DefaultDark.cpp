/*
 * Maps each colour role to its dark-scheme colour through a single switch. Six roles go through
 * brandOr and take the host's brand colour when there is one; the others are fixed and ignore it.
 * Colours are built on each call from the stored brand and constants, so nothing is cached.
 */
#include "mobileSDK_UI/theme/DefaultDark.h"

#include "mobileSDK_UI/theme/ColorValues.h"

namespace mobileSDK_UI {

QColor DefaultDark::color(ColorRole role) const {
    // There is no default case, which lets a compiler warn when a new role has no colour here.
    switch (role) {
        case ColorRole::SheetDimming: return blackAt(0.8);
        case ColorRole::Skeleton: return rgb(0x34374D);
        // The two shimmer roles are both black and differ only in opacity: full at the edge, 30
        // percent at the centre.
        case ColorRole::ShimmerEdge: return kBlack;
        case ColorRole::ShimmerCenter: return blackAt(0.3);
        case ColorRole::SheetBackground: return rgb(0x181826);
        case ColorRole::HeaderText: return rgb(0xFFFFFF);
        case ColorRole::BrandPrimary: return brandOr(rgb(0x054BA0));
        case ColorRole::ResultTableBackground: return rgb(0x27293D);
        // Same value as the cell background below, so the border does not stand out from the cell;
        // changing one of the two makes it visible.
        case ColorRole::MethodCellBorder: return rgb(0x27293D);
        case ColorRole::SecondaryText: return rgb(0xA3A3A3);
        case ColorRole::PrimaryText: return rgb(0xFFFFFF);
        case ColorRole::OverviewText: return kWhite;
        case ColorRole::MethodCellHeaderBackground: return rgb(0x27293D);
        case ColorRole::MethodCellBackground: return rgb(0x27293D);
        case ColorRole::MethodIconTint: return brandOr(kWhite);
        case ColorRole::CloseButtonTint: return brandOr(kWhite);
        case ColorRole::LinkText: return rgb(0x4299FF);
        case ColorRole::InputLabel: return rgb(0xFFFFFF);
        case ColorRole::InputHint: return rgb(0xA3A3A3);
        case ColorRole::InputBorder: return rgb(0x6B719B);
        case ColorRole::InputBackground: return rgb(0x34374D);
        case ColorRole::InputLabelFocused: return rgb(0xFFFFFF);
        // Without a brand this equals the link colour, but LinkText stays fixed when a brand is
        // set.
        case ColorRole::InputBorderFocused: return brandOr(rgb(0x4299FF));
        case ColorRole::InputBackgroundFocused: return rgb(0x323757);
        case ColorRole::InputLabelError: return rgb(0xEA6A79);
        case ColorRole::InputBorderError: return rgb(0xE96675);
        case ColorRole::InputBackgroundError: return rgb(0x4F1B21);
        case ColorRole::InputDisabledText: return rgb(0xA3A3A3);
        // Equals InputBackground, so a disabled field on that background shows no distinct
        // outline.
        case ColorRole::InputBorderDisabled: return rgb(0x34374D);
        case ColorRole::RequiredMark: return rgb(0xE54A5C);
        case ColorRole::PolicyText: return rgb(0x7D8097);
        case ColorRole::LoadingDots: return brandOr(kWhite);
        case ColorRole::SavedCardAccent: return rgb(0x4299FF);
        case ColorRole::LoadingSubtitle: return rgb(0x7D8097);
        case ColorRole::CheckboxBorder: return rgb(0x6B709E);
        case ColorRole::CheckboxBackground: return rgb(0x34374D);
        case ColorRole::CheckboxCheckmark: return kWhite;
        case ColorRole::CheckboxChecked: return brandOr(rgb(0x054BA0));
        case ColorRole::ErrorTitle: return rgb(0xE96675);
        case ColorRole::InfoCardText: return kWhite;
        case ColorRole::InfoCardDivider: return whiteAt(0.1);
        case ColorRole::InfoCardSecondaryText: return whiteAt(0.66);
        case ColorRole::CvvInfoTint: return rgb(0xFFFFFF);
    }
    // Reached only by a value outside the enumerators; the result is an invalid QColor, for which
    // isValid() is false.
    return {};
}

}  // namespace mobileSDK_UI

/*
 * Gives each colour role its light-scheme colour through one switch. Seven roles pass through
 * brandOr, one more than in the dark scheme, because the focused input label follows the brand
 * here. The brand is fetched on every call, so a change to it shows in the next lookup, while
 * colours already handed out stay as they were.
 */
#include "mobileSDK_UI/theme/DefaultLight.h"

#include "mobileSDK_UI/theme/ColorValues.h"

namespace mobileSDK_UI {

QColor DefaultLight::color(ColorRole role) const {
    // Each enumerator has its own case even where values repeat, so one role can be recoloured
    // without moving the others.
    switch (role) {
        case ColorRole::SheetDimming: return blackAt(0.8);
        case ColorRole::Skeleton: return rgb(0xF6F7F9);
        case ColorRole::ShimmerEdge: return kBlack;
        case ColorRole::ShimmerCenter: return blackAt(0.3);
        case ColorRole::SheetBackground: return rgb(0xFFFFFF);
        case ColorRole::HeaderText: return rgb(0x000000);
        case ColorRole::BrandPrimary: return brandOr(rgb(0x00579E));
        case ColorRole::ResultTableBackground: return rgb(0xF6F7F9);
        case ColorRole::MethodCellBorder: return rgb(0xEBEBEE);
        case ColorRole::SecondaryText: return rgb(0x666666);
        case ColorRole::PrimaryText: return rgb(0x000000);
        // White here as in the dark scheme, unlike PrimaryText, so it needs a dark or coloured
        // surface behind it. InfoCardText is white in both schemes too.
        case ColorRole::OverviewText: return kWhite;
        case ColorRole::MethodCellHeaderBackground: return rgb(0xFFFFFF);
        case ColorRole::MethodCellBackground: return rgb(0xFFFFFF);
        case ColorRole::MethodIconTint: return brandOr(rgb(0x00579E));
        case ColorRole::CloseButtonTint: return brandOr(rgb(0x00579E));
        // Equals the brand fallback but does not follow the brand: with a red brand, links stay
        // 0x00579E while the close button turns red.
        case ColorRole::LinkText: return rgb(0x00579E);
        case ColorRole::InputLabel: return rgb(0x666666);
        case ColorRole::InputHint: return rgb(0x666666);
        case ColorRole::InputBorder: return rgb(0x949494);
        case ColorRole::InputBackground: return rgb(0xF6F7F9);
        case ColorRole::InputLabelFocused: return brandOr(rgb(0x00579E));
        case ColorRole::InputBorderFocused: return brandOr(rgb(0x00579E));
        case ColorRole::InputBackgroundFocused: return rgb(0xF2F6FA);
        // Same grey as the normal label, so in this scheme an input error shows in the border and
        // background, not in the label.
        case ColorRole::InputLabelError: return rgb(0x666666);
        case ColorRole::InputBorderError: return rgb(0xC03230);
        case ColorRole::InputBackgroundError: return rgb(0xF8EAEA);
        case ColorRole::InputDisabledText: return rgb(0x757778);
        case ColorRole::InputBorderDisabled: return rgb(0xF6F7F9);
        case ColorRole::RequiredMark: return rgb(0xC03230);
        case ColorRole::PolicyText: return rgb(0x757778);
        case ColorRole::LoadingDots: return brandOr(rgb(0x00579E));
        case ColorRole::SavedCardAccent: return rgb(0x666666);
        case ColorRole::LoadingSubtitle: return rgb(0x757778);
        case ColorRole::CheckboxBorder: return rgb(0x949494);
        case ColorRole::CheckboxBackground: return rgb(0xFFFFFF);
        case ColorRole::CheckboxCheckmark: return kWhite;
        case ColorRole::CheckboxChecked: return brandOr(rgb(0x00579E));
        case ColorRole::ErrorTitle: return rgb(0xC03230);
        case ColorRole::InfoCardText: return kWhite;
        case ColorRole::InfoCardDivider: return whiteAt(0.1);
        // Slightly more opaque than the 0.66 of the dark scheme.
        case ColorRole::InfoCardSecondaryText: return whiteAt(0.71);
        case ColorRole::CvvInfoTint: return rgb(0x666666);
    }
    // A value cast from outside the enum ends here and yields an invalid colour instead of
    // undefined behaviour.
    return {};
}

}  // namespace mobileSDK_UI

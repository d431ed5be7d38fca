/*
 * Holds the light and dark default schemes to a table with one row for each colour role. The first
 * test ties the table to allColorRoles() by count and position, so the second can rely on it being
 * complete. That second test asks four schemes, light and dark, each with and without a brand
 * colour, for every role. The brand colour must appear exactly where the row's flag says so, and
 * the plain colour must stay everywhere else.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>
#include <memory>
#include <vector>

#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"

namespace mobileSDK_UI {
namespace {

// One role: its colour in each scheme ("#RRGGBB", or "#AARRGGBB" with opacity) and whether the
// host's brand colour replaces it there.
struct RoleRow {
    ColorRole role;
    // Parsed by QColor when compared. In the eight-digit form the opacity comes first, so
    // "#CC000000" is black at 80 %.
    const char* light;
    bool lightBranded;
    const char* dark;
    // Separate from the light flag because the schemes can differ: InputLabelFocused takes the
    // brand colour in light but stays white in dark.
    bool darkBranded;
};

const std::vector<RoleRow>& roleTable() {
    // Rows follow the order of allColorRoles(), so a new role needs its row at the same position.
    // An equal colour does not imply an equal flag: in light, LinkText has the same "#00579E" as
    // BrandPrimary but keeps it when a brand colour is given.
    static const std::vector<RoleRow> rows{
    {ColorRole::SheetDimming, "#CC000000", false, "#CC000000", false},
    {ColorRole::Skeleton, "#F6F7F9", false, "#34374D", false},
    {ColorRole::ShimmerEdge, "#000000", false, "#000000", false},
    {ColorRole::ShimmerCenter, "#4C000000", false, "#4C000000", false},
    {ColorRole::SheetBackground, "#FFFFFF", false, "#181826", false},
    {ColorRole::HeaderText, "#000000", false, "#FFFFFF", false},
    {ColorRole::BrandPrimary, "#00579E", true, "#054BA0", true},
    {ColorRole::ResultTableBackground, "#F6F7F9", false, "#27293D", false},
    {ColorRole::MethodCellBorder, "#EBEBEE", false, "#27293D", false},
    {ColorRole::SecondaryText, "#666666", false, "#A3A3A3", false},
    {ColorRole::PrimaryText, "#000000", false, "#FFFFFF", false},
    {ColorRole::OverviewText, "#FFFFFF", false, "#FFFFFF", false},
    {ColorRole::MethodCellHeaderBackground, "#FFFFFF", false, "#27293D", false},
    {ColorRole::MethodCellBackground, "#FFFFFF", false, "#27293D", false},
    {ColorRole::MethodIconTint, "#00579E", true, "#FFFFFF", true},
    {ColorRole::CloseButtonTint, "#00579E", true, "#FFFFFF", true},
    {ColorRole::LinkText, "#00579E", false, "#4299FF", false},
    {ColorRole::InputLabel, "#666666", false, "#FFFFFF", false},
    {ColorRole::InputHint, "#666666", false, "#A3A3A3", false},
    {ColorRole::InputBorder, "#949494", false, "#6B719B", false},
    {ColorRole::InputBackground, "#F6F7F9", false, "#34374D", false},
    {ColorRole::InputLabelFocused, "#00579E", true, "#FFFFFF", false},
    {ColorRole::InputBorderFocused, "#00579E", true, "#4299FF", true},
    {ColorRole::InputBackgroundFocused, "#F2F6FA", false, "#323757", false},
    {ColorRole::InputLabelError, "#666666", false, "#EA6A79", false},
    {ColorRole::InputBorderError, "#C03230", false, "#E96675", false},
    {ColorRole::InputBackgroundError, "#F8EAEA", false, "#4F1B21", false},
    {ColorRole::InputDisabledText, "#757778", false, "#A3A3A3", false},
    {ColorRole::InputBorderDisabled, "#F6F7F9", false, "#34374D", false},
    {ColorRole::RequiredMark, "#C03230", false, "#E54A5C", false},
    {ColorRole::PolicyText, "#757778", false, "#7D8097", false},
    {ColorRole::LoadingDots, "#00579E", true, "#FFFFFF", true},
    {ColorRole::SavedCardAccent, "#666666", false, "#4299FF", false},
    {ColorRole::LoadingSubtitle, "#757778", false, "#7D8097", false},
    {ColorRole::CheckboxBorder, "#949494", false, "#6B709E", false},
    {ColorRole::CheckboxBackground, "#FFFFFF", false, "#34374D", false},
    {ColorRole::CheckboxCheckmark, "#FFFFFF", false, "#FFFFFF", false},
    {ColorRole::CheckboxChecked, "#00579E", true, "#054BA0", true},
    {ColorRole::ErrorTitle, "#C03230", false, "#E96675", false},
    {ColorRole::InfoCardText, "#FFFFFF", false, "#FFFFFF", false},
    {ColorRole::InfoCardDivider, "#1AFFFFFF", false, "#1AFFFFFF", false},
    {ColorRole::InfoCardSecondaryText, "#B5FFFFFF", false, "#A8FFFFFF", false},
    {ColorRole::CvvInfoTint, "#666666", false, "#FFFFFF", false},
    };
    return rows;
}

// Opacities such as 30 % fall between two 8-bit steps; one step either way is the same colour.
::testing::AssertionResult sameColor(const QColor& actual, const QColor& expected) {
    const QRgb a = actual.rgba();
    const QRgb e = expected.rgba();
    // Red, green and blue must match exactly; only the opacity has slack. For example, 30 % of 255
    // is 76.5, which may be stored as 76 (the table's 4C) or as 77.
    if (qRed(a) == qRed(e) && qGreen(a) == qGreen(e) && qBlue(a) == qBlue(e) && std::abs(qAlpha(a) - qAlpha(e)) <= 1) {
        return ::testing::AssertionSuccess();
    }
    // Printed with the opacity included; otherwise two colours that differ only there would read
    // the same in the message.
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name(QColor::HexArgb).toStdString();
}

TEST(ColorScheme, TableCoversEveryRoleInOrder) {
    const auto& roles = allColorRoles();
    // Stops the test on a mismatch, because the loop below uses the index of one list in the other
    // and would run past the end of a shorter table.
    ASSERT_EQ(roles.size(), roleTable().size());
    for (std::size_t i = 0; i < roles.size(); ++i) EXPECT_EQ(roles[i], roleTable()[i].role) << i;
    // The first and last roles of the table stand as samples for the printed names, which the
    // other tests use in their messages.
    EXPECT_EQ(name(ColorRole::SheetDimming), "sheetDimming");
    EXPECT_EQ(name(ColorRole::CvvInfoTint), "cvvInfoTint");
}

TEST(ColorScheme, EachSchemeWithAndWithoutBrandColour) {
    // This colour appears nowhere in the table, so a role that should take the brand colour cannot
    // pass with its default, nor the other way round.
    const QColor brand(0x12, 0x34, 0x56);
    const DefaultLight light;
    const DefaultLight brandedLight(brand);
    const DefaultDark dark;
    const DefaultDark brandedDark(brand);
    for (const auto& row : roleTable()) {
        const auto role = name(row.role);
        EXPECT_TRUE(sameColor(light.color(row.role), QColor(row.light))) << "light " << role;
        EXPECT_TRUE(sameColor(dark.color(row.role), QColor(row.dark))) << "dark " << role;
        // Works in both directions: a flagged role must change to the brand colour, and an
        // unflagged one must ignore it.
        EXPECT_TRUE(sameColor(brandedLight.color(row.role), row.lightBranded ? brand : QColor(row.light)))
            << "branded light " << role;
        EXPECT_TRUE(sameColor(brandedDark.color(row.role), row.darkBranded ? brand : QColor(row.dark)))
            << "branded dark " << role;
    }
}

TEST(ColorScheme, DarknessAndWalletButtonStyle) {
    EXPECT_FALSE(DefaultLight().isDark());
    EXPECT_TRUE(DefaultDark().isDark());
    EXPECT_EQ(DefaultLight().applePayButtonStyle(), WalletButtonStyle::Black);
    // A brand colour, here red, does not influence the button style; it still follows from the
    // scheme being dark.
    EXPECT_EQ(DefaultDark(QColor(Qt::red)).applePayButtonStyle(), WalletButtonStyle::White);
    EXPECT_EQ(name(WalletButtonStyle::White), "white");
}

}  // namespace
}  // namespace mobileSDK_UI

/*
 * Measures how well text, icons and control outlines stand out in both default schemes. For each
 * pair of foreground and ground in the table, the surface colour is taken from the scheme and
 * darkened if a popup dims it, the foreground is blended over it, and the ratio of the two is
 * compared with the level the row needs. Blending comes first because the ratio is defined for
 * opaque colours only. A second test checks the ratio and the blend against known values, so a
 * failure can be traced to the colours or to the measure.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "tests/mobileSDK_UI/theme/ContrastRatio.h"

namespace mobileSDK_UI {
namespace {

using test::contrast;

// `top` drawn over the opaque `under`, as the screen shows it.
QColor over(const QColor& top, const QColor& under) {
    // Mixes the stored channel values directly, without converting them to linear light:
    // half-opaque white over black gives 0.5 in each channel. The opacity of `under` is not looked
    // at and the result is opaque, hence the demand for an opaque ground.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(a * top.redF() + (1 - a) * under.redF()),
                            float(a * top.greenF() + (1 - a) * under.greenF()),
                            float(a * top.blueF() + (1 - a) * under.blueF()));
}

// What a colour is drawn on: a role's colour, or that colour under the dim of a popup.
struct Ground {
    ColorRole role;
    // Defaults to false, so a row can name a plain surface by its role alone.
    bool dimmed = false;
};

struct ContrastRow {
    // Used only in the failure message, to tell apart rows that share a role.
    const char* what;
    ColorRole foreground;
    std::vector<Ground> grounds;
    // The lowest ratio that passes; reaching it exactly is enough.
    double needed;
};

// The WCAG AA levels: 4.5:1 for text of normal size, and 3:1 for graphics and the parts that make
// a control recognisable.
constexpr double kText = 4.5;
constexpr double kBoundary = 3.0;

// Every text role and every boundary that tells a control apart, with each surface the views draw
// it on. Inputs, the check box and the saved-card link sit on the sheet or inside a method's row.
const std::vector<ContrastRow>& contrastTable() {
    using R = ColorRole;
    // A role can have several rows when it is drawn in several ways. InputBorderError colours both
    // the message and the outline of an invalid input on the same two surfaces, so the stricter
    // text level decides for it. When a view draws a role on a new surface, that surface has to be
    // added to the role's grounds.
    static const std::vector<ContrastRow> rows{
        {"body text", R::PrimaryText,
         {{R::SheetBackground}, {R::MethodCellBackground}, {R::ResultTableBackground}, {R::InputBackground},
          {R::InputBackgroundFocused}, {R::InputBackgroundError}},
         kText},
        {"header", R::HeaderText, {{R::SheetBackground}}, kText},
        {"secondary text, alert message", R::SecondaryText,
         {{R::SheetBackground}, {R::MethodCellBackground}, {R::ResultTableBackground}}, kText},
        {"link", R::LinkText, {{R::SheetBackground}, {R::MethodCellBackground}}, kText},
        {"input label", R::InputLabel, {{R::InputBackground}}, kText},
        {"label of a filled input", R::InputHint, {{R::InputBackground}}, kText},
        {"label while editing", R::InputLabelFocused, {{R::InputBackgroundFocused}}, kText},
        {"label of an invalid input", R::InputLabelError, {{R::InputBackgroundError}}, kText},
        {"message under an invalid input", R::InputBorderError, {{R::SheetBackground}, {R::MethodCellBackground}},
         kText},
        {"text of a disabled input", R::InputDisabledText, {{R::SheetBackground}, {R::MethodCellBackground}}, kText},
        {"policy text", R::PolicyText, {{R::SheetBackground}}, kText},
        {"delete-card link", R::SavedCardAccent, {{R::MethodCellBackground}}, kText},
        {"cancel link while processing", R::LoadingSubtitle, {{R::SheetBackground}}, kText},
        {"error title", R::ErrorTitle, {{R::SheetBackground}, {R::ResultTableBackground}}, kText},
        {"amount card text", R::OverviewText, {{R::BrandPrimary}}, kText},
        {"detail values", R::InfoCardText, {{R::BrandPrimary}}, kText},
        {"detail labels", R::InfoCardSecondaryText, {{R::BrandPrimary}}, kText},
        {"input boundary", R::InputBorder, {{R::SheetBackground}, {R::MethodCellBackground}}, kBoundary},
        {"boundary while editing", R::InputBorderFocused, {{R::SheetBackground}, {R::MethodCellBackground}},
         kBoundary},
        {"boundary of an invalid input", R::InputBorderError, {{R::SheetBackground}, {R::MethodCellBackground}},
         kBoundary},
        {"check box border", R::CheckboxBorder, {{R::SheetBackground}, {R::MethodCellBackground}}, kBoundary},
        {"check mark", R::CheckboxCheckmark, {{R::CheckboxChecked}}, kBoundary},
        {"required mark", R::RequiredMark,
         {{R::InputBackground}, {R::InputBackgroundFocused}, {R::InputBackgroundError}}, kBoundary},
        {"CVV info button", R::CvvInfoTint,
         {{R::InputBackground}, {R::InputBackgroundFocused}, {R::InputBackgroundError}}, kBoundary},
        {"method icon", R::MethodIconTint, {{R::MethodCellBackground}}, kBoundary},
        {"close button", R::CloseButtonTint, {{R::SheetBackground}}, kBoundary},
        // An alert's box is outlined in the input boundary colour over the dimmed sheet.
        {"alert outline against its dim", R::InputBorder, {{R::SheetBackground, true}}, kBoundary},
    };
    return rows;
}

TEST(Contrast, EveryTextAndBoundaryRoleMeetsItsLevelInBothSchemes) {
    // Both schemes are built without a brand colour, so the levels are established for the default
    // colours alone.
    const DefaultLight light;
    const DefaultDark dark;
    // The casts give both pointers one type, which the braced list needs in order to be deduced.
    for (const ColorScheme* scheme : {static_cast<const ColorScheme*>(&light), static_cast<const ColorScheme*>(&dark)}) {
        const std::string schemeName = scheme->isDark() ? "dark" : "light";
        for (const auto& row : contrastTable()) {
            for (const auto& ground : row.grounds) {
                QColor surface = scheme->color(ground.role);
                // Must happen before the foreground is blended, as the alert's outline lies on top
                // of the dim. Black at 80 % over a white sheet leaves 0.2 in each channel, so the
                // outline is measured against #333333.
                if (ground.dimmed) surface = over(scheme->color(ColorRole::SheetDimming), surface);
                // Matters for translucent roles such as InfoCardSecondaryText, whose raw colour is
                // white but looks tinted on the card. An opaque colour comes through unchanged.
                const QColor shown = over(scheme->color(row.foreground), surface);
                const double ratio = contrast(shown, surface);
                // Does not stop at the first failure, so one run lists each pair that falls short
                // in either scheme.
                EXPECT_GE(ratio, row.needed) << schemeName << " " << row.what << ": " << name(row.foreground) << " "
                                             << shown.name().toStdString() << " on " << name(ground.role)
                                             << (ground.dimmed ? " under the dim " : " ")
                                             << surface.name().toStdString() << " is " << ratio << ":1";
            }
        }
    }
}

// The yardstick itself: black on white is 21:1, a colour on itself 1:1, and the published
// ratio of a grey on white.
TEST(Contrast, RatiosOfKnownPairs) {
    // The grey #767676 is a useful mark: at 4.54:1 on white it lies just above the text level of
    // 4.5.
    const struct {
        QColor a, b;
        double ratio;
    } pairs[]{
        {QColor("#000000"), QColor("#FFFFFF"), 21.0},
        {QColor("#FFFFFF"), QColor("#FFFFFF"), 1.0},
        {QColor("#767676"), QColor("#FFFFFF"), 4.54},
        {QColor("#BCBDBE"), QColor("#FFFFFF"), 1.88},
    };
    for (const auto& pair : pairs) {
        // The expected ratios are given to two decimals, which the tolerance matches.
        EXPECT_NEAR(contrast(pair.a, pair.b), pair.ratio, 0.01) << pair.a.name().toStdString();
    }
    // Checks the blend on its own, with a tolerance because QColor stores channels as integers and
    // 0.5 may not come back exactly.
    EXPECT_NEAR(over(QColor::fromRgbF(1, 1, 1, 0.5f), QColor("#000000")).redF(), 0.5, 0.01);
}

}  // namespace
}  // namespace mobileSDK_UI

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <memory>

#include "mobileSDK_UI/theme/ColorScheme.h"
#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "tests/mobileSDK_UI/theme/ContrastRatio.h"

namespace mobileSDK_UI {
namespace {

using test::contrast;

// The focus ring of a control and what it is drawn against: the sheet, an alert, the method
// rows, an input's box (the clear and the info button), and the brand-coloured info card for the
// payment-details button, whose ring takes the card's text colour.
struct RingRow {
    ColorRole ring;
    ColorRole background;
};

constexpr RingRow kRings[] = {
    {ColorRole::InputBorderFocused, ColorRole::SheetBackground},
    {ColorRole::InputBorderFocused, ColorRole::MethodCellBackground},
    {ColorRole::InputBorderFocused, ColorRole::MethodCellHeaderBackground},
    {ColorRole::InputBorderFocused, ColorRole::InputBackground},
    {ColorRole::InputBorderFocused, ColorRole::InputBackgroundError},
    {ColorRole::InfoCardText, ColorRole::BrandPrimary},
};

TEST(FocusRing, StandsOutThreeToOneAgainstWhatItIsDrawnOnInLightAndDark) {
    const std::unique_ptr<ColorScheme> schemes[] = {std::make_unique<DefaultLight>(), std::make_unique<DefaultDark>()};
    for (const auto& scheme : schemes) {
        for (const auto& row : kRings) {
            SCOPED_TRACE(std::string(scheme->isDark() ? "dark " : "light ") + std::string(name(row.ring)) + " on " +
                         std::string(name(row.background)));
            const QColor background = scheme->color(row.background);
            ASSERT_EQ(background.alpha(), 255) << "an opaque background";
            EXPECT_GE(contrast(scheme->color(row.ring), background), 3.0);
        }
    }
}

}  // namespace
}  // namespace mobileSDK_UI

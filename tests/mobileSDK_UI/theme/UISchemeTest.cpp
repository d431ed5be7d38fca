/*
 * Pins down what the theme layer hands out: the dimension table, fonts, colours, image files and
 * the Theme object that QML reads. Most tests install a scheme through UIScheme and then ask a
 * lookup that takes no scheme argument, so the result depends on what was installed last. That is
 * why the fixture reinstalls the light scheme after each test. Images are compared by file name
 * alone, which leaves their folder out of the expectations.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include "mobileSDK_UI/theme/DefaultDark.h"
#include "mobileSDK_UI/theme/DefaultLight.h"
#include "mobileSDK_UI/theme/SdkImage.h"
#include "mobileSDK_UI/theme/Theme.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {
namespace {

// Each test leaves the light scheme without brand colour installed, as a process starts.
class UISchemeTest : public ::testing::Test {
protected:
    void TearDown() override { UIScheme::setColorScheme(std::make_shared<DefaultLight>()); }
};

// Turns a missing image into the text "(none)", so that found and missing images can stand in the
// same table and a failure prints something readable.
std::string fileOf(const std::optional<QUrl>& url) {
    return url ? url->fileName().toStdString() : std::string("(none)");
}

// Compares names and values position by position, so a field that is added, removed or moved in
// kDimensionFields needs the same change here.
TEST_F(UISchemeTest, DimensionSchemeInItsOrder) {
    const std::vector<std::pair<std::string_view, qreal>> expected{
        {"tinyFont", 12},
        {"smallFont", 14},
        {"middleFont", 16},
        {"bigFont", 22},
        {"hugeFont", 28},
        {"biggerFont", 24},
        {"textFieldHeight", 55},
        {"payButtonPayPriceSpacing", 5},
        {"payButtonHeight", 45},
        {"infoCardShortenedHeight", 92},
        {"formSmallSpacing", 12},
        {"formLargeVerticalSpacing", 22},
        {"backgroundSheetCornerRadius", 12},
        {"paymentMethodButtonHeight", 50},
        {"applePayButtonHeight", 48},
        {"tinySpacing", 6},
        {"smallSpacing", 10},
        {"paymentDetailsSpacing", 18},
        {"paymentOverviewSpacing", 20},
        {"paymentDetailsButtonHeight", 33},
        {"largeSpacing", 26},
        {"middleSpacing", 16},
        {"buttonCornerRadius", 8},
        {"smallestCornerRadius", 4},
        {"minimumTapAreaSize", 44},
        {"borderWidth", 1},
        {"inputBorderWidth", 1},
        {"inputAccentedBorderWidth", 2},
        {"infoCardHeight", 150},
        {"valueToCurrencySpacing", 8},
        {"cancelButtonLoadingSubtitleSpacing", 34},
        {"dividerHeight", 1},
    };
    // Stops the test on a different count, because the loop below indexes both tables with the
    // same `i`.
    ASSERT_EQ(kDimensionFields.size(), expected.size());
    const auto& dimensions = UIScheme::dimensionScheme();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kDimensionFields[i].first, expected[i].first) << i;
        // `second` is a pointer to member, which reads the field from the live scheme. Exact
        // comparison is fine here: these small whole numbers have exact floating-point values.
        EXPECT_EQ(dimensions.*kDimensionFields[i].second, expected[i].second) << expected[i].first;
    }
}

TEST_F(UISchemeTest, StartsLightWithoutBrandAndFollowsEachFlow) {
    EXPECT_FALSE(UIScheme::colorScheme()->isDark());
    EXPECT_EQ(UIScheme::colorScheme()->color(ColorRole::BrandPrimary), QColor(0x00, 0x57, 0x9E));

    // The brand colour travels with the scheme object, so it arrives and goes together with the
    // dark colours.
    UIScheme::setColorScheme(std::make_shared<DefaultDark>(QColor(Qt::red)));
    EXPECT_TRUE(UIScheme::colorScheme()->isDark());
    EXPECT_EQ(UIScheme::colorScheme()->color(ColorRole::BrandPrimary), QColor(Qt::red));

    // A later light flow draws everything light again.
    UIScheme::setColorScheme(std::make_shared<DefaultLight>());
    EXPECT_FALSE(UIScheme::colorScheme()->isDark());
    EXPECT_EQ(UIScheme::colorScheme()->color(ColorRole::PrimaryText), QColor(0, 0, 0));

    // Null is accepted: there is still a scheme to ask afterwards, and it is light, as it was
    // before the call.
    UIScheme::setColorScheme(nullptr);
    EXPECT_FALSE(UIScheme::colorScheme()->isDark());
}

TEST_F(UISchemeTest, ScreenHeaderFontIsBold22) {
    const QFont& header = UIScheme::fontLibrary().screenHeader;
    // QFont gives -1 here for a font sized in points, so this also holds the header to a size in
    // pixels.
    EXPECT_EQ(header.pixelSize(), 22);
    EXPECT_EQ(header.weight(), QFont::Bold);
}

TEST_F(UISchemeTest, SdkImagePrefersTheDarkVariantUnderTheDarkScheme) {
    struct Row {
        const char* name;
        bool dark;
        const char* file;
    };
    const std::vector<Row> rows{
        {"poweredByLogo", false, "poweredByLogo.svg"},
        {"poweredByLogo", true, "poweredByLogoDark.svg"},
        {"closeButton", true, "closeButton.svg"},  // no dark variant
        {"closeButton", false, "closeButton.svg"},
        {"noSuchImage", true, "(none)"},
        {"../strings/Localizable", false, "(none)"},  // names never leave the image folder
    };
    for (const auto& row : rows) {
        // The cast gives both branches one type; without it the conditional would have two
        // unrelated shared_ptr types and not compile.
        UIScheme::setColorScheme(row.dark ? std::shared_ptr<const ColorScheme>(std::make_shared<DefaultDark>())
                                          : std::make_shared<DefaultLight>());
        EXPECT_EQ(fileOf(sdkImage(row.name)), row.file) << row.name << (row.dark ? " dark" : " light");
    }
}

TEST_F(UISchemeTest, SavedCardIconTriesSavedThenPlainName) {
    EXPECT_EQ(fileOf(savedCardIcon(CardType::Visa)), "card_visa_saved.svg");
    // Mir has no saved file and falls back to the plain card image, while Unknown has neither and
    // gives no URL.
    EXPECT_EQ(fileOf(savedCardIcon(CardType::Mir)), "card_mir.svg");
    EXPECT_EQ(fileOf(savedCardIcon(CardType::Unknown)), "(none)");
    UIScheme::setColorScheme(std::make_shared<DefaultDark>());
    // The dark scheme changes nothing about the order: Mastercard still resolves to its saved
    // file, and Diners Club to the plain one.
    EXPECT_EQ(fileOf(savedCardIcon(CardType::Mastercard)), "card_mastercard_saved.svg");
    EXPECT_EQ(fileOf(savedCardIcon(CardType::DinersClub)), "card_diners_club.svg");
}

TEST_F(UISchemeTest, ThemeObjectAnnouncesEverySchemeChange) {
    Theme theme;
    // Both the Theme and the spy must exist before the scheme changes, or the signal would go
    // uncounted.
    QSignalSpy changed(&theme, &Theme::schemeChanged);
    EXPECT_EQ(theme.brandPrimary(), QColor(0x00, 0x57, 0x9E));
    EXPECT_EQ(theme.applePayButtonStyle(), QStringLiteral("black"));

    UIScheme::setColorScheme(std::make_shared<DefaultDark>(QColor(0x11, 0x22, 0x33)));
    // No event loop runs between the change and this check, so the signal has to be emitted within
    // setColorScheme itself, and once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.brandPrimary(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(theme.inputLabelFocused(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(theme.applePayButtonStyle(), QStringLiteral("white"));
    EXPECT_EQ(theme.payButtonHeight(), 45);
    EXPECT_EQ(theme.sdkImage(QStringLiteral("errorLogo"), true).fileName(), QStringLiteral("errorLogoDark.svg"));
    EXPECT_EQ(theme.savedCardIcon(QStringLiteral("visa"), false).fileName(), QStringLiteral("card_visa_saved.svg"));
    // Type names are matched by case: "visa" finds a file, "VISA" gives an empty URL and no
    // substitute image.
    EXPECT_TRUE(theme.savedCardIcon(QStringLiteral("VISA"), false).isEmpty());
}

}  // namespace
}  // namespace mobileSDK_UI

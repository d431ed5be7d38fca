/*
 * Holds the UI's sizes as default member values, plus a compile-time table that pairs each field's
 * name with a pointer to that member. Code can thus walk or look up the dimensions by name and
 * read the value from any scheme object. For example, the entry at index 4 is "hugeFont", and
 * applying its pointer to a default scheme gives 28. A new dimension needs a field, a table row
 * and a higher count.
 */
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>
#include <utility>

namespace mobileSDK_UI {

// The layout constants of the UI, in points (device-independent pixels), in their fixed order.
struct DefaultDimensionScheme {
    // The names do not rise in declaration order: by size the fonts run tiny 12, small 14, middle
    // 16, big 22, bigger 24, huge 28.
    qreal tinyFont = 12;
    qreal smallFont = 14;
    qreal middleFont = 16;
    qreal bigFont = 22;
    qreal hugeFont = 28;
    qreal biggerFont = 24;
    qreal textFieldHeight = 55;
    qreal payButtonPayPriceSpacing = 5;
    qreal payButtonHeight = 45;
    // The shortened card is 58 lower than the full infoCardHeight of 150.
    qreal infoCardShortenedHeight = 92;
    // Separate from smallSpacing, which is 10, so the two are not interchangeable.
    qreal formSmallSpacing = 12;
    qreal formLargeVerticalSpacing = 22;
    qreal backgroundSheetCornerRadius = 12;
    qreal paymentMethodButtonHeight = 50;
    qreal applePayButtonHeight = 48;
    // The general spacings step up as tiny 6, small 10, middle 16 and large 26, though they are
    // not declared in that order.
    qreal tinySpacing = 6;
    qreal smallSpacing = 10;
    qreal paymentDetailsSpacing = 18;
    qreal paymentOverviewSpacing = 20;
    qreal paymentDetailsButtonHeight = 33;
    qreal largeSpacing = 26;
    qreal middleSpacing = 16;
    qreal buttonCornerRadius = 8;
    qreal smallestCornerRadius = 4;
    qreal minimumTapAreaSize = 44;
    qreal borderWidth = 1;
    qreal inputBorderWidth = 1;
    // Twice inputBorderWidth, so switching between the two widths changes the space the border
    // takes by 1 on each side.
    qreal inputAccentedBorderWidth = 2;
    qreal infoCardHeight = 150;
    qreal valueToCurrencySpacing = 8;
    qreal cancelButtonLoadingSubtitleSpacing = 34;
    qreal dividerHeight = 1;
};

// Must match the rows below. More rows than this do not compile, but with fewer the array is still
// valid and its tail holds empty names and null member pointers, which must not be dereferenced.
inline constexpr std::size_t kDimensionCount = 32;

// Each field's name and member, in declaration order; note hugeFont comes before biggerFont.
inline constexpr std::array<std::pair<std::string_view, qreal DefaultDimensionScheme::*>, kDimensionCount>
    kDimensionFields{{
    {"tinyFont", &DefaultDimensionScheme::tinyFont},
    {"smallFont", &DefaultDimensionScheme::smallFont},
    {"middleFont", &DefaultDimensionScheme::middleFont},
    {"bigFont", &DefaultDimensionScheme::bigFont},
    {"hugeFont", &DefaultDimensionScheme::hugeFont},
    {"biggerFont", &DefaultDimensionScheme::biggerFont},
    {"textFieldHeight", &DefaultDimensionScheme::textFieldHeight},
    {"payButtonPayPriceSpacing", &DefaultDimensionScheme::payButtonPayPriceSpacing},
    {"payButtonHeight", &DefaultDimensionScheme::payButtonHeight},
    {"infoCardShortenedHeight", &DefaultDimensionScheme::infoCardShortenedHeight},
    {"formSmallSpacing", &DefaultDimensionScheme::formSmallSpacing},
    {"formLargeVerticalSpacing", &DefaultDimensionScheme::formLargeVerticalSpacing},
    {"backgroundSheetCornerRadius", &DefaultDimensionScheme::backgroundSheetCornerRadius},
    {"paymentMethodButtonHeight", &DefaultDimensionScheme::paymentMethodButtonHeight},
    {"applePayButtonHeight", &DefaultDimensionScheme::applePayButtonHeight},
    {"tinySpacing", &DefaultDimensionScheme::tinySpacing},
    {"smallSpacing", &DefaultDimensionScheme::smallSpacing},
    {"paymentDetailsSpacing", &DefaultDimensionScheme::paymentDetailsSpacing},
    {"paymentOverviewSpacing", &DefaultDimensionScheme::paymentOverviewSpacing},
    {"paymentDetailsButtonHeight", &DefaultDimensionScheme::paymentDetailsButtonHeight},
    {"largeSpacing", &DefaultDimensionScheme::largeSpacing},
    {"middleSpacing", &DefaultDimensionScheme::middleSpacing},
    {"buttonCornerRadius", &DefaultDimensionScheme::buttonCornerRadius},
    {"smallestCornerRadius", &DefaultDimensionScheme::smallestCornerRadius},
    {"minimumTapAreaSize", &DefaultDimensionScheme::minimumTapAreaSize},
    {"borderWidth", &DefaultDimensionScheme::borderWidth},
    {"inputBorderWidth", &DefaultDimensionScheme::inputBorderWidth},
    {"inputAccentedBorderWidth", &DefaultDimensionScheme::inputAccentedBorderWidth},
    {"infoCardHeight", &DefaultDimensionScheme::infoCardHeight},
    {"valueToCurrencySpacing", &DefaultDimensionScheme::valueToCurrencySpacing},
    {"cancelButtonLoadingSubtitleSpacing", &DefaultDimensionScheme::cancelButtonLoadingSubtitleSpacing},
    {"dividerHeight", &DefaultDimensionScheme::dividerHeight},
    }};

}  // namespace mobileSDK_UI

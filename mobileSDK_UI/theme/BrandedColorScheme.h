#pragma once

#include <QColor>
#include <optional>
#include <utility>

#include "mobileSDK_UI/theme/ColorScheme.h"

namespace mobileSDK_UI {

// A scheme that takes the host's brand colour for its accent roles; each role falls back to a
// colour of its own when there is no brand colour.
class BrandedColorScheme : public ColorScheme {
public:
    explicit BrandedColorScheme(std::optional<QColor> brandColor = std::nullopt) : brand(std::move(brandColor)) {}

    // The host's brand colour, or nothing.
    std::optional<QColor> brand;

protected:
    QColor brandOr(const QColor& fallback) const { return brand.value_or(fallback); }
};

}  // namespace mobileSDK_UI

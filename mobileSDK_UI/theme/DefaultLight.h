#pragma once

#include "mobileSDK_UI/theme/BrandedColorScheme.h"

namespace mobileSDK_UI {

// The light scheme; every brand-coloured role falls back to #00579E.
class DefaultLight final : public BrandedColorScheme {
public:
    using BrandedColorScheme::BrandedColorScheme;

    bool isDark() const override { return false; }
    QColor color(ColorRole role) const override;
    WalletButtonStyle applePayButtonStyle() const override { return WalletButtonStyle::Black; }
};

}  // namespace mobileSDK_UI

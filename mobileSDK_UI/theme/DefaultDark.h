#pragma once

#include "mobileSDK_UI/theme/BrandedColorScheme.h"

namespace mobileSDK_UI {

// The dark scheme. Its brand-coloured roles fall back to colours of their own, and the focused
// input label stays white whatever the brand colour.
class DefaultDark final : public BrandedColorScheme {
public:
    using BrandedColorScheme::BrandedColorScheme;

    bool isDark() const override { return true; }
    QColor color(ColorRole role) const override;
    WalletButtonStyle applePayButtonStyle() const override { return WalletButtonStyle::White; }
};

}  // namespace mobileSDK_UI

#pragma once

#include <QColor>

#include "mobileSDK_UI/theme/ColorRole.h"
#include "mobileSDK_UI/theme/WalletButtonStyle.h"

namespace mobileSDK_UI {

// A colour scheme: whether it is dark, one colour per role and the wallet button's style.
class ColorScheme {
public:
    virtual ~ColorScheme() = default;

    // Dark schemes prefer the "Dark" variant of an image.
    virtual bool isDark() const = 0;
    virtual QColor color(ColorRole role) const = 0;
    virtual WalletButtonStyle applePayButtonStyle() const = 0;
};

}  // namespace mobileSDK_UI

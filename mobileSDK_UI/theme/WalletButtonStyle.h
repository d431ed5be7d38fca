#pragma once

#include <string_view>

namespace mobileSDK_UI {

// The look of the wallet pay button: black on light screens, white on dark ones.
enum class WalletButtonStyle {
    Black,
    White,
};

// "black", "white".
std::string_view name(WalletButtonStyle style);

}  // namespace mobileSDK_UI

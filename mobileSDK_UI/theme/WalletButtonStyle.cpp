/*
 * Maps each style to a string literal, so the returned view stays valid.
 */
#include "mobileSDK_UI/theme/WalletButtonStyle.h"

namespace mobileSDK_UI {

std::string_view name(WalletButtonStyle style) {
    switch (style) {
        case WalletButtonStyle::Black: return "black";
        case WalletButtonStyle::White: return "white";
    }
    // Only a value outside the enumerators gets here.
    return {};
}

}  // namespace mobileSDK_UI

/*
 * Finds bundle pictures by name, preferring dark variants in dark schemes; the shorter overloads
 * ask the current scheme.
 */
#include "mobileSDK_UI/theme/SdkImage.h"

#include <string>

#include "mobileSDK_UI/services/Bundle.h"
#include "mobileSDK_UI/theme/UIScheme.h"

namespace mobileSDK_UI {

std::optional<QUrl> sdkImage(std::string_view name) { return sdkImage(name, UIScheme::colorScheme()->isDark()); }

std::optional<QUrl> sdkImage(std::string_view name, bool isDark) {
    const Bundle& bundle = sdkBundle();
    if (isDark) {
        if (auto dark = bundle.imageUrl(std::string(name) + "Dark")) return dark;
    }
    return bundle.imageUrl(name);
}

std::optional<QUrl> savedCardIcon(CardType type) { return savedCardIcon(type, UIScheme::colorScheme()->isDark()); }

std::optional<QUrl> savedCardIcon(CardType type, bool isDark) {
    const std::string stem = "card_" + std::string(rawValue(type));
    // A saved picture wins even without a dark variant: a dark scheme tries "_savedDark",
    // "_saved", "Dark", then the bare stem.
    if (auto saved = sdkImage(stem + "_saved", isDark)) return saved;
    return sdkImage(stem, isDark);
}

}  // namespace mobileSDK_UI

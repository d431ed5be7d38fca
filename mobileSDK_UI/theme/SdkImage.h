#pragma once

#include <QUrl>
#include <optional>
#include <string_view>

#include "mobileSDK_UI/fields/CardType.h"

namespace mobileSDK_UI {

// An image of the SDK bundle. Under a dark scheme the name + "Dark" is tried first; nothing
// when the bundle has neither.
std::optional<QUrl> sdkImage(std::string_view name);
// The same with the scheme's darkness given, for callers that track it themselves.
std::optional<QUrl> sdkImage(std::string_view name, bool isDark);

// The icon of a saved card: "card_<type>_saved", else "card_<type>", each by the rule above.
std::optional<QUrl> savedCardIcon(CardType type);
std::optional<QUrl> savedCardIcon(CardType type, bool isDark);

}  // namespace mobileSDK_UI

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// The built-in English texts of a few keys. They win over the bundle's tables and are the same
// whatever the payment's language. Built once, on first use.
const std::unordered_map<L, std::string>& defaultTexts();

// The built-in text of the key, when it has one.
std::optional<std::string_view> defaultText(L key);

}  // namespace mobileSDK_UI

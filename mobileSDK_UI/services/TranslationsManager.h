#pragma once

#include <optional>
#include <string>

#include "mobileSDK_UI/contract/StringResourceManager.h"
#include "mobileSDK_UI/services/Injected.h"

namespace mobileSDK_UI {

// The provider's translations as the UI's text lookups see them. It keeps no texts: every
// lookup asks the string-resources service again.
class TranslationsManager {
public:
    // The string-resources service the locator held when this manager was made, or none.
    Injected<StringResourceManager> resourceManager;

    // The provider's plain text for the key (an empty text counts), else the message of its
    // text with links; nothing without a service.
    std::optional<std::string> getTranslation(const std::string& key) const;
};

}  // namespace mobileSDK_UI

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mobileSDK_UI/contract/TranslationWithLink.h"

namespace mobileSDK_UI {

// The provider's translations of the current session.
class StringResourceManager {
public:
    virtual ~StringResourceManager() = default;

    // Null when the key is unknown.
    virtual std::shared_ptr<const TranslationWithLink> getLinkMessageByKey(const std::string& key) const = 0;
    virtual std::optional<std::string> getStringByKey(const std::string& key) const = 0;
};

}  // namespace mobileSDK_UI

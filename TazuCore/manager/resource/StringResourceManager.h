#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

class LinkMessage;

// The provider's texts of the current session, which the UI shows in place of its built-in
// ones. Keys are exact and case-sensitive.
class StringResourceManager {
public:
    virtual ~StringResourceManager() = default;

    // The text with links stored under `key`; null when there is none or it is a plain text.
    virtual std::shared_ptr<const LinkMessage> getLinkMessageByKey(const std::string& key) const = 0;
    // The plain text stored under `key`; absent when there is none or it is a text with links.
    virtual std::optional<std::string> getStringByKey(const std::string& key) const = 0;
};

}  // namespace tazu::core

/*
 * Read-only view of a text and the links that belong to it, where a missing link list is distinct
 * from an empty one, so readers test the optional before iterating.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mobileSDK_UI/contract/Link.h"

namespace mobileSDK_UI {

// A provider text whose parts are links.
class TranslationWithLink {
public:
    virtual ~TranslationWithLink() = default;

    virtual std::optional<std::string> name() const = 0;
    virtual std::optional<std::string> message() const = 0;
    virtual std::optional<std::vector<std::shared_ptr<const Link>>> messageLinks() const = 0;
};

}  // namespace mobileSDK_UI

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TazuCore/domain/entities/init/translation/Link.h"

namespace tazu::core {

// A translated text with links in it, such as an agreement sentence.
class LinkMessage {
public:
    using Links = std::vector<std::shared_ptr<const Link>>;

    LinkMessage(std::optional<std::string> message, std::optional<Links> links);

    // The whole text to show.
    const std::optional<std::string> message;
    // In the order of the answer; absent when the answer gives no list.
    const std::optional<Links> links;
};

}  // namespace tazu::core

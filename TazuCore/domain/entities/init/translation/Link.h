#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tazu::core {

// A link inside a translated text: `message` is the words that carry it, `url` what it opens.
class Link {
public:
    Link(std::optional<std::string> url, std::optional<std::string> message);

    const std::optional<std::string> url;
    const std::optional<std::string> message;
};

}  // namespace tazu::core

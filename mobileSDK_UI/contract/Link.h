#pragma once

#include <optional>
#include <string>

namespace mobileSDK_UI {

// One link inside a provider text: its target and the part of the message that carries it.
class Link {
public:
    virtual ~Link() = default;

    virtual std::optional<std::string> url() const = 0;
    virtual std::optional<std::string> messageLink() const = 0;
};

}  // namespace mobileSDK_UI

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvoSDK {

// A picture the host gives the SDK (the merchant's logo): the bytes of an image file (PNG, JPEG
// or SVG) as the host read them; the UI decodes them when it shows the picture. A screen reader
// reads the picture as `accessibilityLabel` (the merchant's name); without one it skips it.
struct Image {
    std::vector<std::uint8_t> encoded{};
    std::optional<std::string> accessibilityLabel{};

    bool operator==(const Image&) const = default;
};

}  // namespace zelvoSDK

#pragma once

#include <cstdint>
#include <vector>

namespace zelvoSDK {

// A picture the host gives the SDK (the merchant's logo): the bytes of an image file (PNG, JPEG
// or SVG) as the host read them; the UI decodes them when it shows the picture.
struct Image {
    std::vector<std::uint8_t> encoded{};

    bool operator==(const Image&) const = default;
};

}  // namespace zelvoSDK

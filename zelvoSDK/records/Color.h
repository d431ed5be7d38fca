#pragma once

namespace zelvoSDK {

// A colour the host gives the SDK (the brand colour): sRGB components and opacity, each 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

}  // namespace zelvoSDK

#pragma once

#include <cstdint>

namespace platform {

// The size of the host's main screen in points, as the host registers it at start-up.
struct ScreenSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

ScreenSize mainScreenSize();
void setMainScreenSize(ScreenSize size);

}  // namespace platform

#pragma once

#include <cstdint>

namespace mobileSDK_UI {

// An exact decimal number: units / 10^scale. Amounts are never carried as binary floating
// point, so 0.1 stays 0.1 on its way to the screen.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace mobileSDK_UI

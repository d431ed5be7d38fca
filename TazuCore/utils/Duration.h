#pragma once

#include <cstdint>

namespace tazu::core {

// A time span in milliseconds, for mock pauses and retry pauses. Made only by its factories.
// Spans have no value equality: code compares their millis() when it must.
class Duration {
public:
    // seconds * 1000; saturates at the int64 limits instead of wrapping, so a huge span can never
    // turn into a negative (that is: no) wait.
    static Duration seconds(std::int64_t seconds) noexcept;
    static Duration millis(std::int64_t millis) noexcept;

    std::int64_t millis() const noexcept { return millis_; }
    // The span as a wait: a negative span waits 0 ms.
    std::int64_t waitMillis() const noexcept;

    friend bool operator==(const Duration&, const Duration&) = delete;

private:
    explicit Duration(std::int64_t millis) noexcept : millis_(millis) {}

    std::int64_t millis_;
};

// A wait of this many milliseconds: negative values wait 0 ms.
constexpr std::int64_t clampWait(std::int64_t millis) noexcept { return millis < 0 ? 0 : millis; }

}  // namespace tazu::core

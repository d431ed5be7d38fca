/*
 * Turns seconds or milliseconds into a millisecond span and reads a span back as a wait that is
 * not negative.
 */
#include "TazuCore/utils/Duration.h"

#include <limits>

namespace tazu::core {

Duration Duration::seconds(std::int64_t seconds) noexcept {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t result = 0;
    if (__builtin_mul_overflow(seconds, std::int64_t{1000}, &result)) {
        // The factor is positive, so the sign of the input tells which limit was passed.
        result = seconds < 0 ? kMin : kMax;
    }
    return Duration(result);
}

Duration Duration::millis(std::int64_t millis) noexcept { return Duration(millis); }

std::int64_t Duration::waitMillis() const noexcept { return clampWait(millis_); }

}  // namespace tazu::core

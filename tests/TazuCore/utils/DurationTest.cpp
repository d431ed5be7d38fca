/*
 * Checks that durations are held in milliseconds, saturate at the 64-bit limits instead of
 * wrapping, and never give a negative wait. The table compares the stored value and the wait
 * separately, since a negative span keeps its value but waits 0.
 */
#include "TazuCore/utils/Duration.h"

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

namespace tazu::core {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Duration, FactoriesGiveMillisAndWaits) {
    struct Row {
        Duration duration;
        std::int64_t millis;
        std::int64_t wait;
    };
    const std::vector<Row> rows = {
        {Duration::seconds(2), 2000, 2000},
        {Duration::millis(1500), 1500, 1500},
        {Duration::seconds(0), 0, 0},
        {Duration::seconds(-1), -1000, 0},  // kept as given, waited as 0
        {Duration::millis(-5), -5, 0},
        // Would wrap to a negative span (no wait at all); saturates instead.
        {Duration::seconds(kMax / 1000 + 1), kMax, kMax},
        {Duration::seconds(kMax), kMax, kMax},
        {Duration::seconds(kMin), kMin, 0},
        {Duration::millis(kMax), kMax, kMax},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.millis);
        EXPECT_EQ(row.duration.millis(), row.millis);
        EXPECT_EQ(row.duration.waitMillis(), row.wait);
    }
    // The largest count of seconds that still fits: 9223372036854775 s gives 9223372036854775000
    // ms, 807 below the limit, so nothing is saturated.
    EXPECT_EQ(Duration::seconds(kMax / 1000).millis(), kMax / 1000 * 1000);
}

TEST(Duration, HasNoValueEquality) {
    // Fails the build, not the run, if Duration becomes comparable with ==.
    static_assert(!std::equality_comparable<Duration>);
    EXPECT_EQ(clampWait(-1), 0);
    EXPECT_EQ(clampWait(7), 7);
}

}  // namespace
}  // namespace tazu::core

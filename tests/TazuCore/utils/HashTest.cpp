#include "TazuCore/utils/Hash.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(Hashing, CombinesFieldsInOrderTimes31WithAbsentAsZero) {
    const std::optional<std::string> absent;
    const std::int32_t a = hashing::of(std::string("a"));
    EXPECT_EQ(a, 97);
    EXPECT_EQ(hashing::combine(std::string("a"), absent), 97 * 31);
    EXPECT_EQ(hashing::combine(absent, std::string("a")), 97);
    EXPECT_NE(hashing::combine(std::string("a"), std::string("b")), hashing::combine(std::string("b"), std::string("a")));
}

TEST(Hashing, WrapsInsteadOfOverflowing) {
    const std::string longText(10'000, 'z');
    const std::int32_t h1 = hashing::of(longText);
    EXPECT_EQ(h1, hashing::of(longText));
    EXPECT_EQ(hashing::of(std::int64_t{1} << 40), 256);
}

}  // namespace
}  // namespace tazu::core

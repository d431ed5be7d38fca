/*
 * Pins exact 32-bit hash values for strings, integers, optionals, lists and maps, so a change to
 * the combining rule shows up as a changed number.
 */
#include "TazuCore/utils/Hash.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(Hashing, CombinesFieldsInOrderTimes31WithAbsentAsZero) {
    const std::optional<std::string> absent;
    const std::int32_t a = hashing::of(std::string("a"));
    EXPECT_EQ(a, 97);
    // An absent last field still multiplies: 97 * 31 + 0 = 3007, whereas an absent first field
    // gives 0 * 31 + 97 = 97.
    EXPECT_EQ(hashing::combine(std::string("a"), absent), 97 * 31);
    EXPECT_EQ(hashing::combine(absent, std::string("a")), 97);
    EXPECT_NE(hashing::combine(std::string("a"), std::string("b")), hashing::combine(std::string("b"), std::string("a")));
}

TEST(Hashing, WrapsInsteadOfOverflowing) {
    const std::string longText(10'000, 'z');
    const std::int32_t h1 = hashing::of(longText);
    EXPECT_EQ(h1, hashing::of(longText));
    // Bit 40 lies in the upper half, where it is bit 8, or 256; keeping just the lower 32 bits
    // would give 0.
    EXPECT_EQ(hashing::of(std::int64_t{1} << 40), 256);
}

}  // namespace
}  // namespace tazu::core

namespace tazu::core {
namespace {

TEST(Hashing, NestedOptionalListsAndMapsHash) {
    std::optional<std::vector<std::string>> list = std::vector<std::string>{"a"};
    std::optional<OrderedMap<std::string, std::string>> map = OrderedMap<std::string, std::string>{{"k", "v"}};
    // A list starts from 1, so one element gives 1 * 31 + 97 = 128.
    EXPECT_EQ(hashing::of(list), 31 + 97);
    EXPECT_EQ(hashing::of(map), hashing::of(std::string("k")) ^ hashing::of(std::string("v")));
    EXPECT_EQ(hashing::of(std::optional<std::vector<std::string>>{}), 0);
}

}  // namespace
}  // namespace tazu::core

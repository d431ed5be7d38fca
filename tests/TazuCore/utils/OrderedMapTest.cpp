#include "TazuCore/utils/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace tazu::core {
namespace {

TEST(OrderedMap, RepeatedKeyKeepsFirstPositionAndTakesLaterValue) {
    OrderedMap<std::string, std::string> map;
    map.put("b", "1");
    map.put("a", "2");
    map.put("b", "3");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.entries()[0], (std::pair<std::string, std::string>{"b", "3"}));
    EXPECT_EQ(map.entries()[1], (std::pair<std::string, std::string>{"a", "2"}));
    EXPECT_EQ(*map.get("a"), "2");
    EXPECT_EQ(map.get("c"), nullptr);
}

TEST(OrderedMap, EqualityIsOrderSensitive) {
    OrderedMap<std::string, int> ab{{"a", 1}, {"b", 2}};
    OrderedMap<std::string, int> ba{{"b", 2}, {"a", 1}};
    EXPECT_NE(ab, ba);
    EXPECT_EQ(ab, (OrderedMap<std::string, int>{{"a", 1}, {"b", 2}}));
}

}  // namespace
}  // namespace tazu::core

namespace tazu::core {
namespace {

TEST(OrderedMap, LargeMapKeepsOrderAndFindsEveryKeyAcrossEraseAndCopy) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) map.put("k" + std::to_string(i), i);
    map.put("k7", 700);  // replaced in place
    ASSERT_EQ(map.size(), 100u);
    EXPECT_EQ(map.entries()[7].second, 700);
    EXPECT_TRUE(map.erase("k3"));
    EXPECT_FALSE(map.contains("k3"));
    EXPECT_EQ(*map.get("k99"), 99);
    EXPECT_EQ(map.entries()[3].first, "k4");
    map.put("new", 1);
    EXPECT_EQ(map.entries().back().first, "new");
    OrderedMap<std::string, int> copy = map;
    copy.put("k50", -1);
    EXPECT_EQ(*copy.get("k50"), -1);
    EXPECT_EQ(*map.get("k50"), 50);
    EXPECT_EQ(*copy.get("new"), 1);
}

}  // namespace
}  // namespace tazu::core

namespace tazu::core {
namespace {

// A reader fills values where they stay: tryEmplace appends a default value for a new key and
// hands back the entry of a known one, below and above the size where the hash index starts,
// and with an index made ahead by reserve().
TEST(OrderedMap, TryEmplaceAppendsNewKeysAndFindsKnownOnes) {
    for (const auto& [size, reserved] : {std::pair{3, 0}, std::pair{40, 0}, std::pair{3, 50}, std::pair{40, 50}}) {
        OrderedMap<std::string, int> map;
        map.reserve(static_cast<std::size_t>(reserved));
        for (int i = 0; i < size; ++i) {
            auto [entry, added] = map.tryEmplace("k" + std::to_string(i));
            ASSERT_TRUE(added);
            EXPECT_EQ(entry->second, 0);
            entry->second = i;
        }
        auto [known, added] = map.tryEmplace("k1");
        EXPECT_FALSE(added);
        EXPECT_EQ(known - map.begin(), 1);
        EXPECT_EQ(known->second, 1);
        map.put("late", -1);
        ASSERT_EQ(map.size(), static_cast<std::size_t>(size) + 1);
        for (int i = 0; i < size; ++i) EXPECT_EQ(*map.get("k" + std::to_string(i)), i) << size << " " << reserved;
        EXPECT_EQ(map.entries().back(), (std::pair<std::string, int>{"late", -1}));
    }
}

}  // namespace
}  // namespace tazu::core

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

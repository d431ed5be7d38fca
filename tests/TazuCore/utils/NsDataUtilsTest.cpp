/*
 * Checks the conversion between byte vectors and data objects in both directions: no bytes become
 * null or an empty result, and other content comes back unchanged, even after the source vector is
 * modified.
 */
#include "TazuCore/utils/NsDataUtils.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

TEST(NsDataUtilsTest, EmptyOnEitherSideConvertsToNone) {
    EXPECT_EQ(toNSData({}), nullptr);
    auto empty = NsData::dataWithBytes(nullptr, 0);
    EXPECT_EQ(empty->bytes(), nullptr);
    EXPECT_FALSE(toByteArray(*empty));
}

TEST(NsDataUtilsTest, RoundTripCopiesTheBytes) {
    std::vector<std::uint8_t> bytes{0x00, 0x7F, 0xFF};
    auto data = toNSData(bytes);
    // ASSERT stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->length(), 3u);
    bytes[0] = 0x42;  // the data object keeps its own copy
    EXPECT_EQ(toByteArray(*data), (std::vector<std::uint8_t>{0x00, 0x7F, 0xFF}));
}

}  // namespace
}  // namespace tazu::core

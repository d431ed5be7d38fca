/*
 * Checks the mapping between stored card types and their optional numbers in both directions. The
 * first test walks the list of all entries against a table of names and values, and the second
 * feeds numbers back through the companion's lookup. Together they require that a missing number
 * and an unmapped one both end at None.
 */
#include "TazuCore/domain/interactors/pay/card/StoredCardType.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tazu::core {
namespace {

TEST(StoredCardType, EntriesCarryTheirNamesAndValuesInDeclarationOrder) {
    struct Row {
        StoredCardType type;
        std::string name;
        std::optional<std::int32_t> value;
    };
    const std::vector<Row> rows{
        {StoredCardType::None, "NONE", std::nullopt}, {StoredCardType::Type0, "TYPE_0", 0},
        {StoredCardType::Type1, "TYPE_1", 1},         {StoredCardType::Type2, "TYPE_2", 2},
        {StoredCardType::Type3, "TYPE_3", 3},         {StoredCardType::Type4, "TYPE_4", 4},
        {StoredCardType::Type5, "TYPE_5", 5},         {StoredCardType::Type6, "TYPE_6", 6},
    };
    // Stops the test on a length mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(kAllStoredCardType.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(kAllStoredCardType[i], rows[i].type);
        EXPECT_EQ(name(rows[i].type), rows[i].name);
        EXPECT_EQ(value(rows[i].type), rows[i].value);
    }
}

TEST(StoredCardType, FromPicksTheEntryWithThatValueAndNoneForAnythingElse) {
    struct Row {
        std::optional<std::int32_t> value;
        StoredCardType expected;
    };
    // The mapped range is 0 to 6, so 7 and -1 sit just outside it, and the limits of the integer
    // type show that large values do not wrap into the range.
    const std::vector<Row> rows{
        {std::nullopt, StoredCardType::None},
        {0, StoredCardType::Type0},
        {3, StoredCardType::Type3},
        {6, StoredCardType::Type6},
        {7, StoredCardType::None},
        {-1, StoredCardType::None},
        {std::numeric_limits<std::int32_t>::min(), StoredCardType::None},
        {std::numeric_limits<std::int32_t>::max(), StoredCardType::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value ? std::to_string(*row.value) : "none");
        EXPECT_EQ(StoredCardTypeCompanion::from(row.value), row.expected);
    }
}

}  // namespace
}  // namespace tazu::core

/*
 * Checks amounts, given as units and a scale, against their text.
 */
#include <gtest/gtest.h>

#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"

namespace mobileSDK_UI {
namespace {

TEST(InfoCardTexts, AmountHasTwoFractionDigits) {
    struct Row {
        Decimal amount;
        QString text;
    };
    // Halves round away from zero: 10505 at scale 3 is 10.505 and gives 10.51, its negative gives
    // -10.51, while 10.504 gives 10.50.
    const std::vector<Row> rows{
        {{1050, 2}, "10.50"}, {{105, 1}, "10.50"},   {{1000, 0}, "1000.00"},
        {{10505, 3}, "10.51"}, {{10504, 3}, "10.50"}, {{-10505, 3}, "-10.51"},
        {{0, 4}, "0.00"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(infoCardAmountText(row.amount), row.text) << row.amount.units << "e-" << row.amount.scale;
    }
}

}  // namespace
}  // namespace mobileSDK_UI

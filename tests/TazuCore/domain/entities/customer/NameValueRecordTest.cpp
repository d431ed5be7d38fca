/*
 * Runs one typed test over five record classes that offer the same fromNameWithValue factory, so
 * all of them are held to the same rules.
 */
#include "TazuCore/domain/entities/clarification/ClarificationFieldValue.h"
#include "TazuCore/domain/entities/customer/CustomerFieldOption.h"
#include "TazuCore/domain/entities/customer/CustomerFieldValue.h"
#include "TazuCore/domain/entities/customer/PaymentFieldValue.h"
#include "TazuCore/domain/entities/customer/SenderFieldValue.h"

#include <gtest/gtest.h>

namespace tazu::core {
namespace {

template <typename Record>
class NameValueRecords : public ::testing::Test {};

using Records =
    ::testing::Types<CustomerFieldValue, PaymentFieldValue, SenderFieldValue, ClarificationFieldValue, CustomerFieldOption>;
TYPED_TEST_SUITE(NameValueRecords, Records);

TYPED_TEST(NameValueRecords, KeepTheTextsUnchangedAndAreDistinctObjects) {
    const auto first = TypeParam::fromNameWithValue(" e-mail ", "");
    const auto second = TypeParam::fromNameWithValue(" e-mail ", "");
    EXPECT_EQ(first->name, " e-mail ");
    EXPECT_EQ(first->value, "");
    // Comparing the two pointers compares addresses, so equal texts must still give two objects,
    // not one shared or cached record.
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace tazu::core

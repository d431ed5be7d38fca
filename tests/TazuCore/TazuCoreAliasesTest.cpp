/*
 * Checks that three prefixed alias names denote the very same types as the plain names, not merely
 * similar ones.
 */
#include "TazuCore/TazuCore.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace tazu::core {
namespace {

TEST(TazuCoreAliases, NameTheSameTypes) {
    // The inner parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_TRUE((std::is_same_v<TazuCorePaymentInfo, PaymentInfo>));
    EXPECT_TRUE((std::is_same_v<TazuCoreErrorCode, ErrorCode>));
    EXPECT_TRUE((std::is_same_v<TazuCoreMockAwaiting3dsResultStatus, MockAwaiting3dsResultStatus>));
}

}  // namespace
}  // namespace tazu::core

/*
 * Pins the payment method list to card, Apple Pay and Google Pay; arrays compare by position, so a
 * changed order fails as well.
 */
#include "TazuCore/utils/Constants.h"

#include <gtest/gtest.h>

#include <array>

namespace tazu::core {
namespace {

TEST(Constants, PaymentMethodsAreTheTypesTheCorePaysWithItself) {
    constexpr std::array<PaymentMethodType, 3> expected{PaymentMethodType::Card, PaymentMethodType::ApplePay,
                                                        PaymentMethodType::GooglePay};
    EXPECT_EQ(Constants::PaymentMethods, expected);
}

}  // namespace
}  // namespace tazu::core

#pragma once

#include <array>

#include "TazuCore/domain/entities/init/PaymentMethodType.h"

namespace tazu::core {

struct Constants {
    // The method types the core pays with itself; every other offered method is paid on the
    // provider's payment page.
    static constexpr std::array<PaymentMethodType, 3> PaymentMethods{
        PaymentMethodType::Card,
        PaymentMethodType::ApplePay,
        PaymentMethodType::GooglePay,
    };
};

}  // namespace tazu::core

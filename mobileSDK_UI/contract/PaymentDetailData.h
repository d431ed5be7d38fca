#pragma once

#include <string>

#include "mobileSDK_UI/services/L.h"

namespace mobileSDK_UI {

// One row of the payment-information block; `canBeCopied` offers a copy action.
struct PaymentDetailData {
    L title;
    std::string description;
    bool canBeCopied = false;

    friend bool operator==(const PaymentDetailData&, const PaymentDetailData&) = default;
};

}  // namespace mobileSDK_UI

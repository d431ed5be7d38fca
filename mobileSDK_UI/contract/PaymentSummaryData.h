#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "mobileSDK_UI/contract/Decimal.h"

namespace mobileSDK_UI {

// What the amount card shows: the merchant's logo, the currency code and the amount in major
// units.
struct PaymentSummaryData {
    std::optional<QImage> logo;
    std::string currency;
    Decimal value;
};

}  // namespace mobileSDK_UI

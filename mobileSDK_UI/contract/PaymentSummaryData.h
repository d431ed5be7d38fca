#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "mobileSDK_UI/contract/Decimal.h"

namespace mobileSDK_UI {

// What the amount card shows: the merchant's logo, the currency code and the amount in major
// units; and what a screen reader reads for the logo (the merchant's name; none: the logo is
// skipped).
struct PaymentSummaryData {
    std::optional<QImage> logo;
    std::string currency;
    Decimal value;
    std::optional<std::string> logoLabel = std::nullopt;
};

}  // namespace mobileSDK_UI

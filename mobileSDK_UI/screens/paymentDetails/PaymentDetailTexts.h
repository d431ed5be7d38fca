#pragma once

#include <vector>

#include <QVariantList>

#include "mobileSDK_UI/contract/PaymentDetailData.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"

namespace mobileSDK_UI {

// The rows of the payment details block under an info card: the options' details on the amount
// card; on the verify card one row with the payment's description, when it has one.
std::vector<PaymentDetailData> infoCardDetails(const PaymentOptions& options);

// The rows as the details block draws them: [{label, description, canCopy}], each title looked
// up now, each description as it is.
QVariantList paymentDetailTexts(const std::vector<PaymentDetailData>& details);

}  // namespace mobileSDK_UI

#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include "mobileSDK_UI/contract/PaymentDetailData.h"
#include "mobileSDK_UI/contract/PaymentOptions.h"

// What the info cards at the top of the payment screens show, as their views take it.
namespace mobileSDK_UI {

// The merchant's logo as an address an image view loads; empty without a logo.
QUrl infoCardLogoSource(const std::optional<QImage>& logo);
// The size the logo is drawn at: a picture rendered for a dense screen keeps its own size.
QSizeF infoCardLogoSize(const std::optional<QImage>& logo);

// The rows of the payment details block under an info card: the options' details on the amount
// card; on the verify card one row with the payment's description, when it has one.
std::vector<PaymentDetailData> infoCardDetails(const PaymentOptions& options);

// The rows as the details block draws them: [{label, description, canCopy}], each title looked
// up now, each description as it is.
QVariantList paymentDetailTexts(const std::vector<PaymentDetailData>& details);

}  // namespace mobileSDK_UI

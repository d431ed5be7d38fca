#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "mobileSDK_UI/root/RootState.h"

namespace mobileSDK_UI {

// The info card at the top of a screen, as ScreenOverviewView.qml draws it:
// {"kind": "none" | "verify" | "payment"} and, by kind,
// verify: "logoSource", "logoSize", "recurringRows", and "paymentID" / "description" when shown;
// payment: "isVatIncluded", "priceText", "currency", "logoSource", "logoSize", "recurringRows".

// The result screens: the verification card only when the summary has a logo, else the amount
// card without recurring terms.
QVariantMap resultOverview(const RootState& state);
// The field screens: no card for Tokenize, the verification card with the payment id and
// description for Verify, else the amount card; both with the recurring terms.
QVariantMap formOverview(const RootState& state);

// A picture as a data address an Image can show; empty without a picture.
QString imageDataUrl(const std::optional<QImage>& image);

}  // namespace mobileSDK_UI

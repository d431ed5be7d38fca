#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <memory>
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

// The field screens' overview, built again only when what it shows can change: another payment
// or another VAT note of the open method. The host's recurring texts and logo can be large, and
// a keystroke changes neither.
class FormOverviewCache {
public:
    const QVariantMap& of(const RootState& state);
    // Whether `of(state)` would build another overview.
    bool isStale(const RootState& state) const;

private:
    std::shared_ptr<const PaymentOptions> options_;
    bool isVatIncluded_ = false;
    bool isBuilt_ = false;
    QVariantMap overview_;
};

// A picture as a data address an Image can show; empty without a picture.
QString imageDataUrl(const std::optional<QImage>& image);

}  // namespace mobileSDK_UI

/*
 * Prepares the logo and the detail rows for the info cards: infoCardDetails() selects the rows by
 * action, and paymentDetailTexts() turns them into maps for QML. A missing or null logo gives an
 * empty size and an empty address.
 */
#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"

#include <QBuffer>
#include <QByteArray>
#include <QVariantMap>

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

QSizeF infoCardLogoSize(const std::optional<QImage>& logo) {
    if (!logo || logo->isNull()) return {};
    // Divides the pixels by the picture's device pixel ratio: 200x100 pixels at ratio 2 are drawn
    // as 100x50.
    return logo->deviceIndependentSize();
}

QUrl infoCardLogoSource(const std::optional<QImage>& logo) {
    if (!logo || logo->isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!logo->save(&buffer, "PNG")) return {};
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

std::vector<PaymentDetailData> infoCardDetails(const PaymentOptions& options) {
    if (options.action() != ActionType::Verify) return options.details();
    // Verify ignores the options' own details, so without a description the list is empty.
    std::vector<PaymentDetailData> details;
    if (auto description = options.paymentDescription()) {
        details.push_back({L::TitlePaymentInformationDescription, std::move(*description), false});
    }
    return details;
}

QVariantList paymentDetailTexts(const std::vector<PaymentDetailData>& details) {
    QVariantList rows;
    for (const auto& detail : details) {
        rows.push_back(QVariantMap{
            {QStringLiteral("label"), QString::fromStdString(getString(sdkBundle(), rawValue(detail.title)))},
            {QStringLiteral("description"), QString::fromStdString(detail.description)},
            {QStringLiteral("canCopy"), detail.canBeCopied}});
    }
    return rows;
}

}  // namespace mobileSDK_UI

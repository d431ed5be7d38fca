/*
 * Turns the root state into the maps QML draws as info cards. Both resultOverview() and
 * formOverview() choose the card by the payment's action and share paymentCard() for Sale and
 * Auth. A logo is embedded as PNG text, which makes a map costly to build, so FormOverviewCache
 * keeps the last form overview and builds another only when isStale() sees other payment options
 * or another VAT flag.
 */
#include "mobileSDK_UI/screens/common/ScreenOverview.h"

#include <QBuffer>
#include <QByteArray>

#include "mobileSDK_UI/components/PayButtonLabel.h"
#include "mobileSDK_UI/components/PaymentOverviewData.h"
#include "mobileSDK_UI/screens/common/ScreenState.h"
#include "mobileSDK_UI/screens/paymentDetails/InfoCardTexts.h"

namespace mobileSDK_UI {
namespace {

// Without payment options the card is still built, from a default summary, so its keys do not
// depend on whether the options have arrived.
QVariantMap paymentCard(const RootState& state, bool withRecurring) {
    const auto summary = state.paymentOptions ? state.paymentOptions->summary() : PaymentSummaryData{};
    QVariantMap card;
    card.insert(QStringLiteral("kind"), QStringLiteral("payment"));
    card.insert(QStringLiteral("isVatIncluded"), isVatIncluded(state));
    card.insert(QStringLiteral("priceText"), formatDecimal(summary.value));
    card.insert(QStringLiteral("currency"), QString::fromStdString(summary.currency));
    card.insert(QStringLiteral("logoSource"), imageDataUrl(summary.logo));
    card.insert(QStringLiteral("logoSize"), infoCardLogoSize(summary.logo));
    card.insert(QStringLiteral("logoLabel"), QString::fromStdString(summary.logoLabel.value_or("")));
    card.insert(QStringLiteral("recurringRows"), withRecurring && state.paymentOptions
                                                     ? recurringRowTexts(state.paymentOptions->recurringDetails())
                                                     : QVariantList{});
    return card;
}

QVariantMap noCard() { return {{QStringLiteral("kind"), QStringLiteral("none")}}; }

}  // namespace

// Encodes the picture as PNG in memory, then as base64, where 3 bytes become 4 characters: a PNG
// of 30,000 bytes gives 40,000 characters after the 22 of the prefix.
QString imageDataUrl(const std::optional<QImage>& image) {
    if (!image || image->isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image->save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QVariantMap resultOverview(const RootState& state) {
    // Before the options are known actionOf() gives Sale, so that state gets the amount card too.
    if (actionOf(state) != ActionType::Verify) return paymentCard(state, false);
    const auto summary = state.paymentOptions ? state.paymentOptions->summary() : PaymentSummaryData{};
    // The verification card here holds only the logo and its label, as its recurring rows stay
    // empty; without a picture there would be nothing to draw.
    if (!summary.logo || summary.logo->isNull()) return noCard();
    QVariantMap card;
    card.insert(QStringLiteral("kind"), QStringLiteral("verify"));
    card.insert(QStringLiteral("logoSource"), imageDataUrl(summary.logo));
    card.insert(QStringLiteral("logoSize"), infoCardLogoSize(summary.logo));
    card.insert(QStringLiteral("logoLabel"), QString::fromStdString(summary.logoLabel.value_or("")));
    card.insert(QStringLiteral("recurringRows"), QVariantList{});
    return card;
}

namespace {

QVariantMap formCard(const RootState& state) {
    switch (actionOf(state)) {
        case ActionType::Tokenize:
            return noCard();
        case ActionType::Verify: {
            const auto& options = state.paymentOptions;
            QVariantMap card;
            card.insert(QStringLiteral("kind"), QStringLiteral("verify"));
            const auto summary = options ? options->summary() : PaymentSummaryData{};
            card.insert(QStringLiteral("logoSource"), imageDataUrl(summary.logo));
            card.insert(QStringLiteral("logoSize"), infoCardLogoSize(summary.logo));
            card.insert(QStringLiteral("logoLabel"), QString::fromStdString(summary.logoLabel.value_or("")));
            card.insert(QStringLiteral("recurringRows"),
                        options ? recurringRowTexts(options->recurringDetails()) : QVariantList{});
            // Unlike on the result screens, the card stays when there is no logo. These two keys
            // are left out when there is no value, so a reader must expect them to be absent.
            if (options) {
                card.insert(QStringLiteral("paymentID"), QString::fromStdString(options->paymentID()));
                if (const auto description = options->paymentDescription()) {
                    card.insert(QStringLiteral("description"), QString::fromStdString(*description));
                }
            }
            return card;
        }
        case ActionType::Sale:
        case ActionType::Auth:
            break;
    }
    return paymentCard(state, true);
}

}  // namespace

// Compares the options by pointer, not by content, so a change made inside the same object would
// go unnoticed. isBuilt_ is needed for the first call: a state without options and without the VAT
// note equals the initial members, and of() would return an empty map.
bool FormOverviewCache::isStale(const RootState& state) const {
    return !isBuilt_ || options_ != state.paymentOptions || isVatIncluded_ != isVatIncluded(state);
}

// The reference points into the cache, so the next rebuild changes what it shows.
const QVariantMap& FormOverviewCache::of(const RootState& state) {
    if (isStale(state)) {
        overview_ = formOverview(state);
        // Holding the old options also keeps their address taken, so new ones can't be mistaken
        // for them.
        options_ = state.paymentOptions;
        isVatIncluded_ = isVatIncluded(state);
        isBuilt_ = true;
    }
    return overview_;
}

QVariantMap formOverview(const RootState& state) {
    QVariantMap card = formCard(state);
    // The payment's details, opened from the card as on the payment-methods screen.
    if (state.paymentOptions && card.value(QStringLiteral("kind")) != QStringLiteral("none")) {
        card.insert(QStringLiteral("detailRows"), paymentDetailTexts(infoCardDetails(*state.paymentOptions)));
    }
    return card;
}

}  // namespace mobileSDK_UI

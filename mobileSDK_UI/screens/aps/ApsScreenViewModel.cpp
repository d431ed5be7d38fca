/*
 * Follows the web page of an alternative payment method and decides when to ask for the payment.
 * The page reports each finished load to `pageFinished`, which compares its address with the
 * payment address from the root state. The first load outside it dispatches `ExecutePayment`, and
 * the status-check flag holds back further requests.
 */
#include "mobileSDK_UI/screens/aps/ApsScreenViewModel.h"

#include "mobileSDK_UI/screens/common/PageAddress.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

constexpr const char* kDefaultTitle = "APS method";

QUrl paymentAddress(const RootState& state) {
    if (!state.apsPaymentMethod) return {};
    const auto text = state.apsPaymentMethod->paymentUrl();
    if (!text) return {};
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    // A relative text such as "pay/1" parses as valid but has no scheme, so it counts as no
    // address.
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

}  // namespace

QString ApsScreenViewModel::title() const {
    const auto root = state();
    const auto& method = root ? root->get().apsPaymentMethod : nullptr;
    const auto text = method ? payButtonTitle(*method) : std::nullopt;
    return QString::fromStdString(text.value_or(kDefaultTitle));
}

QUrl ApsScreenViewModel::pageUrl() const {
    const auto root = state();
    return root ? paymentAddress(*root) : QUrl();
}

void ApsScreenViewModel::setIsLoading(bool value) {
    if (isLoading_ == value) return;
    isLoading_ = value;
    Q_EMIT flagsChanged();
}

void ApsScreenViewModel::setIsStartedStatusCheck(bool value) {
    if (isStartedStatusCheck_ == value) return;
    isStartedStatusCheck_ = value;
    Q_EMIT flagsChanged();
}

void ApsScreenViewModel::rendererEnded() {
    if (pageStopped_) return;
    pageStopped_ = true;
    Q_EMIT flagsChanged();
}

void ApsScreenViewModel::pageFinished(const QVariant& url) {
    const auto root = state();
    if (!root) return;
    // Clearing the flag on a retry lets the next outside page ask again.
    if (root->get().isTryAgain) setIsStartedStatusCheck(false);
    setIsLoading(false);
    if (url.typeId() != QMetaType::QString) return;
    const QUrl base = paymentAddress(*root);
    if (base.isEmpty()) return;
    // Inside the payment page: same origin, and the page's path or below it.
    if (isAtOrUnder(QUrl(url.toString()), base) || isStartedStatusCheck_) return;
    // Raised before the dispatch, so anything the intent sets off already finds the check started.
    setIsStartedStatusCheck(true);
    dispatch(ApsScreenIntent::ExecutePayment);
}

}  // namespace mobileSDK_UI

/*
 * Feeds the web view from the 3-D Secure page in the root state and turns what happens to that
 * page into intents. The page is read from the state at each call; the only thing kept here is
 * pageStopped_, which rendererEnded sets and close reads to choose between Leave and Close.
 */
#include "mobileSDK_UI/screens/threeDSecure/ThreeDSecureScreenViewModel.h"

#include "mobileSDK_UI/screens/common/PageAddress.h"

namespace mobileSDK_UI {
namespace {

// The load address as the web view's base; invalid when it does not parse.
QUrl parsedUrl(const std::optional<std::string>& text) {
    if (!text) return {};
    const QUrl url(QString::fromStdString(*text), QUrl::StrictMode);
    // A scheme is required because text such as "example.com/x" parses as a valid relative URL,
    // which cannot serve as a base.
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

}  // namespace

std::shared_ptr<const ThreeDSecurePage> ThreeDSecureScreenViewModel::page() const {
    const auto root = state();
    if (!root || !root->get().threeDSecurePageState) return nullptr;
    return root->get().threeDSecurePageState->threeDSecurePage;
}

QString ThreeDSecureScreenViewModel::pageHtml() const {
    const auto shown = page();
    // Requires a usable load address too, matching the content check in pageBaseUrl, so HTML is
    // not handed over without its base.
    if (!shown || !shown->content() || !parsedUrl(shown->loadUrl()).isValid()) return {};
    return QString::fromStdString(*shown->content());
}

QUrl ThreeDSecureScreenViewModel::pageBaseUrl() const {
    const auto shown = page();
    if (!shown || !shown->content()) return {};
    return parsedUrl(shown->loadUrl());
}

bool ThreeDSecureScreenViewModel::hidesPage() const {
    const auto shown = page();
    return shown && shown->type() == ThreeDSecurePageType::ThreeDs2Frictionless;
}

void ThreeDSecureScreenViewModel::pageFinished(const QVariant& url) {
    // An undefined value from QML does not have the string type, so nothing is dispatched for it.
    if (url.typeId() == QMetaType::QString) {
        dispatch({ThreeDSecureScreenIntent::ThreeDSecure{url.toString().toStdString()}});
    }
}

bool ThreeDSecureScreenViewModel::pageFailed() const { return !hidesPage(); }

bool ThreeDSecureScreenViewModel::isReturnAddress(const QString& url) const {
    const auto shown = page();
    const auto returnUrl = shown ? parsedUrl(shown->returnUrl()) : QUrl();
    // Without a page or a parsable return address the answer is false.
    return returnUrl.isValid() && isAtOrUnder(QUrl(url), returnUrl);
}

void ThreeDSecureScreenViewModel::rendererEnded() {
    // The first test keeps the signal to a single emission, however often the renderer ends.
    if (pageStopped_ || hidesPage()) return;
    pageStopped_ = true;
    Q_EMIT pageStoppedChanged();
}

void ThreeDSecureScreenViewModel::close() {
    if (pageStopped_) {
        dispatch({ThreeDSecureScreenIntent::Leave{}});
    } else {
        dispatch({ThreeDSecureScreenIntent::Close{}});
    }
}

}  // namespace mobileSDK_UI

/*
 * Reduces a translation with embedded links to one text and at most one address, and serves the
 * two footer texts and their taps from that pair. Reads and taps each look the translation up
 * again through linkOf, so no result is kept between them.
 */
#include "mobileSDK_UI/screens/policy/PolicyViewModel.h"

#include <QUrl>

#include "Platform/qt/UrlOpener.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

PolicyLink linkOf(L key) { return policyLink(getStringWithLinks(key), getString(sdkBundle(), rawValue(key))); }
PolicyLink privacyPolicy() { return linkOf(L::PrivacyPolicy); }
PolicyLink cookiePolicy() { return linkOf(L::CookiePolicy); }

bool openFirstLink(const PolicyLink& link) {
    if (!link.url) return false;
    // A malformed address is refused here rather than repaired.
    return platform::UrlOpener::open(QUrl(QString::fromStdString(*link.url), QUrl::StrictMode));
}

}  // namespace

// The text and the address fall back separately: a translation without a message keeps the
// fallback text but can still supply a link. With links [A, B] only A is used; an empty list or a
// null first entry leaves url unset, and the tap then returns false.
PolicyLink policyLink(const std::shared_ptr<const TranslationWithLink>& translation, std::string fallbackText) {
    PolicyLink link{std::move(fallbackText), std::nullopt};
    if (!translation) return link;
    if (auto message = translation->message()) link.text = std::move(*message);
    const auto links = translation->messageLinks();
    if (links && !links->empty() && links->front()) link.url = links->front()->url();
    return link;
}

QString PolicyViewModel::privacyPolicyText() const { return QString::fromStdString(privacyPolicy().text); }

QString PolicyViewModel::cookiePolicyText() const { return QString::fromStdString(cookiePolicy().text); }

bool PolicyViewModel::openPrivacyPolicy() const { return openFirstLink(privacyPolicy()); }

bool PolicyViewModel::openCookiePolicy() const { return openFirstLink(cookiePolicy()); }

}  // namespace mobileSDK_UI

#include "mobileSDK_UI/screens/policy/PolicyViewModel.h"

#include <QUrl>

#include "Platform/qt/UrlOpener.h"
#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {
namespace {

QString linkText(L key) {
    const auto translation = getStringWithLinks(key);
    const auto message = translation ? translation->message() : std::nullopt;
    return QString::fromStdString(message.value_or(std::string(rawValue(key))));
}

// Only the first link counts: the whole button is the link.
bool openFirstLink(L key) {
    const auto translation = getStringWithLinks(key);
    const auto links = translation ? translation->messageLinks() : std::nullopt;
    if (!links || links->empty() || !links->front()) return false;
    const auto url = links->front()->url();
    if (!url) return false;
    const QUrl address(QString::fromStdString(*url), QUrl::StrictMode);
    return address.isValid() && platform::UrlOpener::open(address);
}

}  // namespace

QString PolicyViewModel::privacyPolicyText() const { return linkText(L::PrivacyPolicy); }

QString PolicyViewModel::cookiePolicyText() const { return linkText(L::CookiePolicy); }

bool PolicyViewModel::openPrivacyPolicy() const { return openFirstLink(L::PrivacyPolicy); }

bool PolicyViewModel::openCookiePolicy() const { return openFirstLink(L::CookiePolicy); }

}  // namespace mobileSDK_UI

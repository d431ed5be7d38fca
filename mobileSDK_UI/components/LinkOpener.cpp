/*
 * Parses the address strictly, so a malformed one becomes an invalid QUrl.
 */
#include "mobileSDK_UI/components/LinkOpener.h"

#include <QUrl>

#include "Platform/qt/UrlOpener.h"

namespace mobileSDK_UI {

bool LinkOpener::open(const QString& url) const { return platform::UrlOpener::open(QUrl(url, QUrl::StrictMode)); }

}  // namespace mobileSDK_UI

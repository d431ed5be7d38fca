/*
 * Opens web links through a replaceable handler, or through the desktop when none is set; a URL
 * that fails the check reaches neither.
 */
#include "Platform/qt/UrlOpener.h"

#include <utility>

#include <QDesktopServices>
#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(urlLog, "zelvo.url")

UrlOpener::Handler& currentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

}  // namespace

bool UrlOpener::isAllowed(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool UrlOpener::open(const QUrl& url) {
    if (!isAllowed(url)) {
        // The parts that may carry tokens or credentials are left out of the log.
        qCWarning(urlLog) << "refused to open" << url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        return false;
    }
    const Handler& handler = currentHandler();
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

// Hands back the previous handler so the caller can restore it; an empty one brings back the
// desktop's.
UrlOpener::Handler UrlOpener::setHandler(Handler handler) { return std::exchange(currentHandler(), std::move(handler)); }

}  // namespace platform

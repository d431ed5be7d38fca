/*
 * Compares two web addresses by origin first, then by whole path segments.
 */
#include "mobileSDK_UI/screens/common/PageAddress.h"

#include <QString>

namespace mobileSDK_UI {
namespace {

int effectivePort(const QUrl& url) {
    // QUrl gives -1 when no port is written, so an https address without one equals the same
    // address with 443.
    if (url.port() != -1) return url.port();
    if (url.scheme() == QLatin1String("https")) return 443;
    if (url.scheme() == QLatin1String("http")) return 80;
    return -1;
}

}  // namespace

bool isAtOrUnder(const QUrl& url, const QUrl& base) {
    if (!url.isValid() || !base.isValid() || url.host().isEmpty() || base.host().isEmpty()) return false;
    if (url.scheme().compare(base.scheme(), Qt::CaseInsensitive) != 0) return false;
    if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0) return false;
    if (effectivePort(url) != effectivePort(base)) return false;
    // With trailing slashes cut, a base of "/pay/" also holds "/pay", and "/" becomes empty and
    // holds every path.
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(QLatin1Char('/'))) basePath.chop(1);
    const QString path = url.path(QUrl::FullyEncoded);
    if (basePath.isEmpty()) return true;
    if (!path.startsWith(basePath)) return false;
    // For base "/pay", index 4 of "/payment" is "m", so it is refused.
    return path.size() == basePath.size() || path.at(basePath.size()) == QLatin1Char('/');
}

}  // namespace mobileSDK_UI

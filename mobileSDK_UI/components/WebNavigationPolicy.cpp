#include "mobileSDK_UI/components/WebNavigationPolicy.h"

namespace mobileSDK_UI {

bool WebNavigationPolicy::isPageAddress(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool WebNavigationPolicy::isAllowed(const QUrl& url, bool byView) {
    // A page given as text is loaded as a data address of the view's own making.
    if (byView && (url.toString() == QLatin1String("about:blank") || url.scheme() == QLatin1String("data"))) {
        return true;
    }
    return isPageAddress(url);
}

WebNavigationPolicy::Decision WebNavigationPolicy::decide(const QUrl& url, bool byView, bool intercepted) {
    if (!isAllowed(url, byView)) return Decision::Refuse;
    return intercepted ? Decision::Intercept : Decision::Accept;
}

}  // namespace mobileSDK_UI

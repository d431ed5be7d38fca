/*
 * Decides whether a URL loaded in the web view ends the customer's step, comparing it with the
 * page's return URL without their queries.
 */
#include "TazuCore/domain/entities/threeDSecure/ThreeDSecurePage.h"

#include <utility>

namespace tazu::core {
namespace {

// Without a "?" find gives npos and substr keeps the whole text; "/done?id=7" becomes "/done". The
// view points into the caller's text.
std::string_view beforeQuery(std::string_view url) { return url.substr(0, url.find('?')); }

}  // namespace

ThreeDSecurePage::ThreeDSecurePage(std::optional<std::string> content, std::optional<std::string> loadUrl,
                                   std::optional<std::string> returnUrl, ThreeDSecurePageType type)
    : content(std::move(content)), loadUrl(std::move(loadUrl)), returnUrl(std::move(returnUrl)), type(type) {}

bool ThreeDSecurePage::isCompletedBy(std::string_view loadedUrl) const {
    if (type == ThreeDSecurePageType::ThreeDs2Frictionless || !returnUrl) return false;
    return beforeQuery(loadedUrl) == beforeQuery(*returnUrl);
}

}  // namespace tazu::core

/*
 * Decides from the status, the Location header and the origin whether a redirect may be followed.
 */
#include "TazuCore/network/Redirects.h"

namespace tazu::core {

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<Url> followableRedirect(const Url& from, const HttpResponse& response) {
    if (!isRedirectStatus(response.status)) return std::nullopt;
    auto location = response.header("Location");
    if (!location) return std::nullopt;
    // Location may be relative, such as "/b", so it is resolved against the request's address
    // before the comparison below.
    auto target = from.resolve(*location);
    if (!target || target->scheme != "https" || target->host != from.host ||
        target->effectivePort() != from.effectivePort()) {
        return std::nullopt;
    }
    return target;
}

}  // namespace tazu::core

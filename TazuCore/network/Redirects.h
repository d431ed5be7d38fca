#pragma once

#include <optional>

#include "TazuCore/network/transport/HttpMessage.h"
#include "TazuCore/network/transport/Url.h"

namespace tazu::core {

// True for the answers that name another address to go to (301, 302, 303, 307, 308).
bool isRedirectStatus(int status);

// Where a redirect answer to a request for `from` may be followed: an https address on the
// same host and port. A redirect to plain http or to another host is not followed; the caller
// then receives the redirect answer itself. None also for an answer that is no redirect.
std::optional<Url> followableRedirect(const Url& from, const HttpResponse& response);

}  // namespace tazu::core

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tazu::core {

// Reads the session id stored by the last "/init" answer; none when there is none. Read once
// per request, so a retry uses the id stored at the time of that attempt.
using SessionIdProvider = std::function<std::optional<std::string>()>;

}  // namespace tazu::core

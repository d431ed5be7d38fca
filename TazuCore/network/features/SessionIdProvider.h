#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tazu::core {

class SessionStorage;

// Reads the session id stored by the last "/init" answer; none when there is none. Read once
// per request, so a retry uses the id stored at the time of that attempt.
using SessionIdProvider = std::function<std::optional<std::string>()>;

// The session store's id (SessionStorage::getSid), read afresh at every call.
SessionIdProvider sessionIdOf(std::shared_ptr<const SessionStorage> sessionStorage);

}  // namespace tazu::core

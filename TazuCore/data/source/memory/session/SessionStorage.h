#pragma once

#include "TazuCore/data/source/memory/session/SessionValues.h"

namespace tazu::core {

// The session store as it is kept, one per session; the network client reads the session id
// from it for every request.
class SessionStorage : public SessionValues {};

}  // namespace tazu::core

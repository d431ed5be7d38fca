#pragma once

#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

// The failure of a request that needs the session id while none is stored.
inline HttpFailure sessionNotInitialized() {
    return HttpFailure{HttpFailureKind::SessionNotInitialized, "Session not initialized", {}};
}

}  // namespace tazu::core

#pragma once

#include "TazuCore/data/source/memory/session/SessionValues.h"

namespace tazu::core {

// The session store as use cases, repositories and the session see it, over the storage with
// the same values and rules. getPaymentMethods() and getSavedAccounts() may answer null, so
// callers handle both null and an empty list.
class SessionRepository : public SessionValues {};

}  // namespace tazu::core

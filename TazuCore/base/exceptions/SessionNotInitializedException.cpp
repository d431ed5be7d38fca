/*
 * Gives the failure its fixed message; it has no cause.
 */
#include "TazuCore/base/exceptions/SessionNotInitializedException.h"

namespace tazu::core {

SessionNotInitializedException::SessionNotInitializedException() : Throwable("Session not initialized") {}

}  // namespace tazu::core

/*
 * Wraps a session store in a function that asks it for the id at each call and shares its
 * ownership, so the store lives at least as long as the function.
 */
#include "TazuCore/network/features/SessionIdProvider.h"

#include "TazuCore/data/source/memory/session/SessionStorage.h"

namespace tazu::core {

SessionIdProvider sessionIdOf(std::shared_ptr<const SessionStorage> sessionStorage) {
    if (!sessionStorage) return nullptr;  // refused by the plug-ins' set-up
    return [sessionStorage = std::move(sessionStorage)] { return sessionStorage->getSid(); };
}

}  // namespace tazu::core

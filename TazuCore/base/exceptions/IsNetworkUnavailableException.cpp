/*
 * Recognises the offline failure by its runtime type, not its simple name, so derived classes
 * would match too.
 */
#include "TazuCore/base/exceptions/IsNetworkUnavailableException.h"

#include "TazuCore/base/exceptions/NetworkExceptions.h"

namespace tazu::core {

bool isNetworkUnavailableException(const Throwable* throwable) noexcept {
    return dynamic_cast<const NetworkIsNotAvailableException*>(throwable) != nullptr;
}

}  // namespace tazu::core

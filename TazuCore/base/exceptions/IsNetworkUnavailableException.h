#pragma once

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// True exactly when the failure is the one reported while the device is offline
// (NetworkIsNotAvailableException); false for every other failure and for none.
bool isNetworkUnavailableException(const Throwable* throwable) noexcept;
inline bool isNetworkUnavailableException(const ThrowablePtr& throwable) noexcept {
    return isNetworkUnavailableException(throwable.get());
}

}  // namespace tazu::core

#pragma once

#include <string>

#include "TazuCore/base/ErrorCode.h"

namespace tazu::core {

// What the error-event use case reports. Unlike the other delegates it is called on a worker
// thread.
class ErrorEventDelegate {
public:
    virtual ~ErrorEventDelegate() = default;

    virtual void onError(ErrorCode code, const std::string& message) = 0;
    // The event was delivered.
    virtual void onSuccess() = 0;
};

}  // namespace tazu::core

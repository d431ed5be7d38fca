#pragma once

#include <string>

#include "TazuCore/base/Response.h"
#include "TazuCore/network/NetworkFailureClass.h"
#include "TazuCore/network/transport/HttpFailure.h"

namespace tazu::core {

// The error value of the network layer for a failure: the failure, and its message or, when it
// has none, its text form.
ResponseError networkError(ThrowablePtr throwable);

// The core exception a failed exchange becomes, by its class: content parsing and time-out keep
// the request path, a missing session id and an unavailable network stand alone, anything else
// is a NetworkException. The failure itself travels as the cause where there is one.
ThrowablePtr networkException(const HttpFailure& failure, NetworkFailureClass failureClass, const std::string& path);

// The error value of a failed exchange: networkException wrapped by networkError.
ResponseError failedExchangeError(const HttpFailure& failure, NetworkFailureClass failureClass,
                                  const std::string& path);

}  // namespace tazu::core

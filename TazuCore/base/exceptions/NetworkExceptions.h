#pragma once

#include <string>

#include "TazuCore/base/exceptions/KeepingExceptions.h"

namespace tazu::core {

// The request timed out; the message is the cause's.
class NetworkTimeoutException : public MethodException {
public:
    NetworkTimeoutException(std::string method, ThrowablePtr cause);
    std::string_view simpleName() const override { return "NetworkTimeoutException"; }
};

// Any other transport failure; the message is the cause's.
class NetworkException : public Throwable {
public:
    explicit NetworkException(ThrowablePtr cause);
    std::string_view simpleName() const override { return "NetworkException"; }
};

// The connectivity monitor reports no network.
class NetworkIsNotAvailableException : public Throwable {
public:
    NetworkIsNotAvailableException();
    std::string_view simpleName() const override { return "NetworkIsNotAvailableException"; }
};

}  // namespace tazu::core

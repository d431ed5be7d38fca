#pragma once

#include <string>

#include "TazuCore/base/exceptions/KeepingExceptions.h"

namespace tazu::core {

// The server refused the caller. `method` is the encoded path of the failed request.
class ServerUnauthorizedException : public MethodException {
public:
    explicit ServerUnauthorizedException(std::string method);
    std::string_view simpleName() const override { return "ServerUnauthorizedException"; }
};

// The server does not know the path.
class ServerMethodNotFoundException : public MethodException {
public:
    explicit ServerMethodNotFoundException(std::string method);
    std::string_view simpleName() const override { return "ServerMethodNotFoundException"; }
};

// Any other error answer; the message is the text of the server's answer.
class ServerApiException : public Throwable {
public:
    ServerApiException(std::string body, ThrowablePtr cause);
    std::string_view simpleName() const override { return "ServerApiException"; }
    const std::string& body() const noexcept { return body_; }

private:
    std::string body_;
};

// An answer that cannot be read into the expected record.
class ServerContentParsingException : public MethodException {
public:
    ServerContentParsingException(std::string method, ThrowablePtr cause);
    std::string_view simpleName() const override { return "ServerContentParsingException"; }
};

}  // namespace tazu::core

#pragma once

#include <optional>
#include <string>

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// Base of the failures that keep the encoded path of the failed request.
class MethodException : public Throwable {
public:
    const std::string& method() const noexcept { return method_; }

protected:
    MethodException(std::string method, std::optional<std::string> message, ThrowablePtr cause);

private:
    std::string method_;
};

// Base of the failures that keep one value of their own and have no message.
class ValueException : public Throwable {
public:
    const std::string& value() const noexcept { return value_; }

protected:
    explicit ValueException(std::string value);

private:
    std::string value_;
};

}  // namespace tazu::core

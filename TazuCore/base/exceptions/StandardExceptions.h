#pragma once

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// A plain failure with no code of its own (ErrorCode UNKNOWN).
class Exception : public Throwable {
public:
    explicit Exception(std::optional<std::string> message = std::nullopt, ThrowablePtr cause = nullptr);
    std::string_view simpleName() const override { return "Exception"; }
};

// The standard invalid-argument failure: a request that fails its own check.
class IllegalArgumentException : public Throwable {
public:
    explicit IllegalArgumentException(std::optional<std::string> message = std::nullopt);
    std::string_view simpleName() const override { return "IllegalArgumentException"; }
};

// The standard invalid-state failure: a use case cannot go on from where it is.
class IllegalStateException : public Throwable {
public:
    explicit IllegalStateException(std::optional<std::string> message = std::nullopt);
    std::string_view simpleName() const override { return "IllegalStateException"; }
};

}  // namespace tazu::core

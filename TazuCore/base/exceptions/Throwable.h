#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tazu::core {

class Throwable;
// Failures travel between layers as shared, immutable records inside Response values.
using ThrowablePtr = std::shared_ptr<const Throwable>;

// Package under which the core's failure types are named in their text form.
inline constexpr std::string_view kExceptionsPackage = "com.corvanel.tazu.core.base.exceptions";

// Base of every failure record of the core: a message, an optional cause and a type name that
// ErrorCode matches. These records are values; they are never thrown across a layer.
class Throwable {
public:
    virtual ~Throwable() = default;

    const std::optional<std::string>& message() const noexcept { return message_; }
    const ThrowablePtr& cause() const noexcept { return cause_; }

    // The type's own unqualified name; ErrorCode matches on it, so a derived type that wants
    // its own code (or none) overrides it.
    virtual std::string_view simpleName() const = 0;
    // The type's full name.
    virtual std::string qualifiedName() const;

    // Full type name, then ": " and the message when there is one.
    std::string textForm() const;
    // The message, or the text form when there is no message.
    std::string errorText() const;

protected:
    explicit Throwable(std::optional<std::string> message = std::nullopt, ThrowablePtr cause = nullptr);

private:
    std::optional<std::string> message_;
    ThrowablePtr cause_;
};

// Carries a failure record out of a coroutine of a task scope, which catches it at the scope's
// boundary and hands the record to the scope's error handler. Never crosses a layer.
class ThrowableError : public std::exception {
public:
    explicit ThrowableError(ThrowablePtr throwable);
    const ThrowablePtr& throwable() const noexcept { return throwable_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    ThrowablePtr throwable_;
    std::string what_;
};

// Ends the current task with this failure (see TaskScope).
[[noreturn]] void raiseFailure(ThrowablePtr throwable);

}  // namespace tazu::core

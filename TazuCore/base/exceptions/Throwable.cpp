/*
 * Builds the texts of failure records and wraps a record in a C++ exception, which is how
 * raiseFailure ends a task.
 */
#include "TazuCore/base/exceptions/Throwable.h"

#include <utility>

namespace tazu::core {

Throwable::Throwable(std::optional<std::string> message, ThrowablePtr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}

std::string Throwable::qualifiedName() const {
    std::string name(kExceptionsPackage);
    name.append(".").append(simpleName());
    return name;
}

std::string Throwable::textForm() const {
    std::string text = qualifiedName();
    if (message_) text.append(": ").append(*message_);
    return text;
}

// An empty message still counts as a message and is returned as it is.
std::string Throwable::errorText() const { return message_ ? *message_ : textForm(); }

// Member order matters: throwable_ is set first, so what_ can read it after the move.
ThrowableError::ThrowableError(ThrowablePtr throwable)
    : throwable_(std::move(throwable)), what_(throwable_ ? throwable_->textForm() : std::string("failure")) {}

void raiseFailure(ThrowablePtr throwable) { throw ThrowableError(std::move(throwable)); }

}  // namespace tazu::core

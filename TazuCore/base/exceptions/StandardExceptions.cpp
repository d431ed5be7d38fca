#include "TazuCore/base/exceptions/StandardExceptions.h"

#include <utility>

namespace tazu::core {

// Constructors stay out of line: inlined moves of optional texts trip a false
// "may be used uninitialized" warning in g++ 12.
Exception::Exception(std::optional<std::string> message, ThrowablePtr cause)
    : Throwable(std::move(message), std::move(cause)) {}

IllegalArgumentException::IllegalArgumentException(std::optional<std::string> message)
    : Throwable(std::move(message)) {}

IllegalStateException::IllegalStateException(std::optional<std::string> message) : Throwable(std::move(message)) {}

}  // namespace tazu::core

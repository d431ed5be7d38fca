/*
 * Fills the base classes that keep one text of their own, while message and cause go on to
 * Throwable.
 */
#include "TazuCore/base/exceptions/KeepingExceptions.h"

#include <utility>

namespace tazu::core {

MethodException::MethodException(std::string method, std::optional<std::string> message, ThrowablePtr cause)
    : Throwable(std::move(message), std::move(cause)), method_(std::move(method)) {}

ValueException::ValueException(std::string value) : value_(std::move(value)) {}

}  // namespace tazu::core

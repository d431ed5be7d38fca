/*
 * Builds the transport failures, two of which borrow their message from the cause.
 */
#include "TazuCore/base/exceptions/NetworkExceptions.h"

#include <utility>

namespace tazu::core {
namespace {

std::optional<std::string> messageOf(const ThrowablePtr& cause) { return cause ? cause->message() : std::nullopt; }

}  // namespace

// The cause is copied, not moved, because messageOf reads it in the same call and argument
// evaluation order is unspecified.
NetworkTimeoutException::NetworkTimeoutException(std::string method, ThrowablePtr cause)
    : MethodException(std::move(method), messageOf(cause), cause) {}

NetworkException::NetworkException(ThrowablePtr cause) : Throwable(messageOf(cause), cause) {}

NetworkIsNotAvailableException::NetworkIsNotAvailableException()
    : Throwable("Network is not available for http request") {}

}  // namespace tazu::core

/*
 * Turns a failed exchange into an error value in two stages: the failure class selects a core
 * exception, with the failure record wrapped as its cause where that exception takes one, and the
 * exception is then paired with its text.
 */
#include "TazuCore/network/NetworkError.h"

#include <memory>

#include "TazuCore/base/exceptions/NetworkExceptions.h"
#include "TazuCore/base/exceptions/ServerExceptions.h"
#include "TazuCore/base/exceptions/SessionNotInitializedException.h"
#include "TazuCore/network/HttpFailureException.h"

namespace tazu::core {

ResponseError networkError(ThrowablePtr throwable) {
    // The text is read before the pointer is moved; inside one call the argument order is not
    // fixed, and the pointer could already be empty. The throwable must not be null.
    std::string message = throwable->errorText();
    return ResponseError::network(std::move(throwable), std::move(message));
}

ThrowablePtr networkException(const HttpFailure& failure, NetworkFailureClass failureClass, const std::string& path) {
    // Built on demand, so the classes that carry no cause create no wrapper.
    auto cause = [&failure] { return std::make_shared<const HttpFailureException>(failure); };
    switch (failureClass) {
        case NetworkFailureClass::ServerContentParsing:
            return std::make_shared<const ServerContentParsingException>(path, cause());
        case NetworkFailureClass::NetworkTimeout: return std::make_shared<const NetworkTimeoutException>(path, cause());
        case NetworkFailureClass::NetworkIsNotAvailable: return std::make_shared<const NetworkIsNotAvailableException>();
        case NetworkFailureClass::SessionNotInitialized: return std::make_shared<const SessionNotInitializedException>();
        // Leaves the switch for the general exception below, which keeps the cause but not the
        // path.
        case NetworkFailureClass::Network: break;
    }
    return std::make_shared<const NetworkException>(cause());
}

ResponseError failedExchangeError(const HttpFailure& failure, NetworkFailureClass failureClass,
                                  const std::string& path) {
    return networkError(networkException(failure, failureClass, path));
}

}  // namespace tazu::core

/*
 * Composes the message texts of the server failures; where a method path is given, it goes to the
 * base class both by itself and inside the text.
 */
#include "TazuCore/base/exceptions/ServerExceptions.h"

#include <utility>

namespace tazu::core {
namespace {

std::string parsingMessage(const std::string& method, const ThrowablePtr& cause) {
    std::string text = "Not possible to parse content from method: ";
    text.append(method).append(" - ");
    // A missing cause and a cause without a message both appear as the word null.
    text.append(cause && cause->message() ? *cause->message() : std::string("null"));
    text.append("}");
    return text;
}

}  // namespace

ServerUnauthorizedException::ServerUnauthorizedException(std::string method)
    : MethodException(method, "Auth failure method: " + method, nullptr) {}

ServerMethodNotFoundException::ServerMethodNotFoundException(std::string method)
    : MethodException(method, "Not found method: " + method, nullptr) {}

// The base is initialized before body_, so the message gets its copy before body is moved away.
ServerApiException::ServerApiException(std::string body, ThrowablePtr cause)
    : Throwable(body, std::move(cause)), body_(std::move(body)) {}

// The cause is passed without std::move because parsingMessage reads it in the same argument list,
// whose evaluation order is unspecified.
ServerContentParsingException::ServerContentParsingException(std::string method, ThrowablePtr cause)
    : MethodException(method, parsingMessage(method, cause), cause) {}

}  // namespace tazu::core

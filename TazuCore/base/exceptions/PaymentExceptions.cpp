/*
 * Builds the payment failures in one of three ways: with a fixed message, with the caller's text
 * as the message, or with the caller's text kept as a value and no message.
 */
#include "TazuCore/base/exceptions/PaymentExceptions.h"

#include <utility>

namespace tazu::core {

PaymentRequestTypeNotExistException::PaymentRequestTypeNotExistException()
    : Throwable("Need specify concrete request type") {}

PaymentMethodDoesNotExist::PaymentMethodDoesNotExist(std::string value) : ValueException(std::move(value)) {}

PaymentAlreadyExistException::PaymentAlreadyExistException(std::string value) : ValueException(std::move(value)) {}

PaymentHasFinalStatusException::PaymentHasFinalStatusException(std::string value) : ValueException(std::move(value)) {}

// Unlike the value-keeping failures above, the text becomes the message here, so callers read it
// through message() and not value().
PaymentNotFoundException::PaymentNotFoundException(std::string message) : Throwable(std::move(message)) {}

PaymentTokenNotExistException::PaymentTokenNotExistException()
    : Throwable("Need specify token in PaymentInfo object") {}

CustomerIdNotExistException::CustomerIdNotExistException()
    : Throwable("Need specify customer id in PaymentInfo object") {}

ClarificationFieldsException::ClarificationFieldsException(std::string message) : Throwable(std::move(message)) {}

}  // namespace tazu::core

#pragma once

#include <string>

#include "TazuCore/base/exceptions/KeepingExceptions.h"

namespace tazu::core {

// No handler exists for the pay request's type.
class PaymentRequestTypeNotExistException : public Throwable {
public:
    PaymentRequestTypeNotExistException();
    std::string_view simpleName() const override { return "PaymentRequestTypeNotExistException"; }
};

// The next three are named by ErrorCode but raised nowhere in the core; each keeps one value
// (for instance the method code or payment id concerned) and has no message of its own.
class PaymentMethodDoesNotExist : public ValueException {
public:
    explicit PaymentMethodDoesNotExist(std::string value);
    std::string_view simpleName() const override { return "PaymentMethodDoesNotExist"; }
};

class PaymentAlreadyExistException : public ValueException {
public:
    explicit PaymentAlreadyExistException(std::string value);
    std::string_view simpleName() const override { return "PaymentAlreadyExistException"; }
};

class PaymentHasFinalStatusException : public ValueException {
public:
    explicit PaymentHasFinalStatusException(std::string value);
    std::string_view simpleName() const override { return "PaymentHasFinalStatusException"; }
};

class PaymentNotFoundException : public Throwable {
public:
    explicit PaymentNotFoundException(std::string message);
    std::string_view simpleName() const override { return "PaymentNotFoundException"; }
};

class PaymentTokenNotExistException : public Throwable {
public:
    PaymentTokenNotExistException();
    std::string_view simpleName() const override { return "PaymentTokenNotExistException"; }
};

class CustomerIdNotExistException : public Throwable {
public:
    CustomerIdNotExistException();
    std::string_view simpleName() const override { return "CustomerIdNotExistException"; }
};

class ClarificationFieldsException : public Throwable {
public:
    explicit ClarificationFieldsException(std::string message);
    std::string_view simpleName() const override { return "ClarificationFieldsException"; }
};

}  // namespace tazu::core

#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "TazuCore/base/exceptions/Throwable.h"

namespace tazu::core {

// The value of an operation that succeeds without a result.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

// A failed operation. It does not depend on the value type, so one error stands for a Response
// of any type and passes up the layers unchanged.
class ResponseError {
public:
    enum class Kind {
        Network,  // made only by the network client's error wrapper for a failed REST call
        General,  // a business failure found in an otherwise good answer, or a mock failure
    };

    static ResponseError network(ThrowablePtr exception, std::optional<std::string> message) {
        return ResponseError(Kind::Network, std::move(exception), std::move(message));
    }
    static ResponseError general(ThrowablePtr exception, std::optional<std::string> message = std::nullopt) {
        return ResponseError(Kind::General, std::move(exception), std::move(message));
    }

    Kind kind() const noexcept { return kind_; }
    bool isNetwork() const noexcept { return kind_ == Kind::Network; }
    bool isGeneral() const noexcept { return kind_ == Kind::General; }
    // Never null.
    const ThrowablePtr& exception() const noexcept { return exception_; }
    const std::optional<std::string>& message() const noexcept { return message_; }

private:
    ResponseError(Kind kind, ThrowablePtr exception, std::optional<std::string> message)
        : kind_(kind), exception_(std::move(exception)), message_(std::move(message)) {
        assert(exception_ && "an error value always carries its failure");
    }

    Kind kind_;
    ThrowablePtr exception_;
    std::optional<std::string> message_;
};

// The result of every repository and data-source operation: a value or an error, never a throw.
template <typename T>
class Response {
public:
    using Error = ResponseError;

    static Response success(T data) { return Response(std::in_place_index<0>, std::move(data)); }
    // An error converts to a Response of any value type.
    Response(ResponseError error) : value_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

    bool isSuccess() const noexcept { return value_.index() == 0; }
    bool isError() const noexcept { return value_.index() == 1; }

    // Preconditions: isSuccess() for data(), isError() for error().
    const T& data() const& { return std::get<0>(value_); }
    T& data() & { return std::get<0>(value_); }
    T&& data() && { return std::get<0>(std::move(value_)); }
    const ResponseError& error() const { return std::get<1>(value_); }

    // The error, when there is one.
    const ResponseError* errorOrNull() const noexcept { return std::get_if<1>(&value_); }

private:
    template <typename... Args>
    explicit Response(std::in_place_index_t<0> tag, Args&&... args) : value_(tag, std::forward<Args>(args)...) {}

    std::variant<T, ResponseError> value_;
};

}  // namespace tazu::core

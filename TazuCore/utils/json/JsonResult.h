#pragma once

#include <utility>
#include <variant>

#include "TazuCore/utils/json/JsonError.h"

namespace tazu::core {

// The outcome of reading JSON: the complete value, or the error and nothing else (a failed read
// never hands out a partly filled value).
template <typename T>
class JsonResult {
public:
    JsonResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    JsonResult(JsonError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Precondition: ok(). Reading the value of a failed result throws std::bad_variant_access.
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // Precondition: !ok().
    const JsonError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, JsonError> state_;
};

}  // namespace tazu::core

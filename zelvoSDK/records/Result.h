#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace zelvoSDK {

// A value or the reason there is none. Calls of the public interface that can fail return one
// of these instead of throwing, so a host sees from the signature that it must look.
template <class T, class E>
    requires(!std::is_same_v<T, E>)
class Result {
public:
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : content_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return std::get<0>(content_); }
    T& value() & { return std::get<0>(content_); }
    T&& value() && { return std::get<0>(std::move(content_)); }

    // Only when !ok().
    const E& error() const& { return std::get<1>(content_); }
    E&& error() && { return std::get<1>(std::move(content_)); }

private:
    std::variant<T, E> content_;
};

}  // namespace zelvoSDK

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core {

// Hash codes of value records: the hashes of the record's own fields combined in declaration
// order, the running value multiplied by 31 before each step, an absent field counting 0.
// Arithmetic wraps in 32 bits, so the values are the same on every platform.
namespace hashing {

inline std::int32_t wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }

inline std::int32_t of(std::string_view text) {
    std::uint32_t h = 0;
    for (unsigned char c : text) h = 31u * h + c;
    return wrap(h);
}
inline std::int32_t of(const std::string& text) { return of(std::string_view(text)); }
inline std::int32_t of(const char* text) { return of(std::string_view(text)); }
inline std::int32_t of(bool b) { return b ? 1231 : 1237; }
inline std::int32_t of(std::int32_t v) { return v; }
inline std::int32_t of(std::int64_t v) {
    auto u = static_cast<std::uint64_t>(v);
    return wrap(static_cast<std::uint32_t>(u ^ (u >> 32)));
}

// Declared up front so each overload can reach the others for nested types.
template <typename T>
std::int32_t of(const std::optional<T>& value);
template <typename T>
std::int32_t of(const std::vector<T>& list);
template <typename K, typename V>
std::int32_t of(const OrderedMap<K, V>& map);

// Anything with a hashCode() member (nested value records).
template <typename T>
    requires requires(const T& t) { { t.hashCode() } -> std::convertible_to<std::int32_t>; }
std::int32_t of(const T& value) {
    return value.hashCode();
}

template <typename T>
std::int32_t of(const std::optional<T>& value) {
    return value ? of(*value) : 0;
}

template <typename T>
std::int32_t of(const std::vector<T>& list) {
    std::uint32_t h = 1;
    for (const auto& e : list) h = 31u * h + static_cast<std::uint32_t>(of(e));
    return wrap(h);
}

template <typename K, typename V>
std::int32_t of(const OrderedMap<K, V>& map) {
    std::uint32_t h = 0;
    for (const auto& [k, v] : map) h += static_cast<std::uint32_t>(of(k) ^ of(v));
    return wrap(h);
}

// combine(a, b, c) == ((hash(a) * 31) + hash(b)) * 31 + hash(c)
template <typename... Fields>
std::int32_t combine(const Fields&... fields) {
    std::uint32_t h = 0;
    bool first = true;
    auto step = [&](std::int32_t fieldHash) {
        h = first ? static_cast<std::uint32_t>(fieldHash) : 31u * h + static_cast<std::uint32_t>(fieldHash);
        first = false;
    };
    (step(of(fields)), ...);
    return wrap(h);
}

}  // namespace hashing
}  // namespace tazu::core

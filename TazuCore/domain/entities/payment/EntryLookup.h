#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace tazu::core {

// The enum companions' common rule: the first entry, in declaration order, whose provider value
// (`value(entry)`, found by argument-dependent lookup) equals the argument; the caller picks the
// fallback for none.
template <typename E, std::size_t N, typename V>
std::optional<E> firstEntryWithValue(const std::array<E, N>& entries, const V& wanted) {
    for (E entry : entries) {
        if (value(entry) == wanted) return entry;
    }
    return std::nullopt;
}

// The same for enums whose entries list several texts (`listOf(entry)`): the first entry
// that lists `wanted`.
template <typename E, std::size_t N, typename ListOf, typename V>
std::optional<E> firstEntryListing(const std::array<E, N>& entries, ListOf listOf, const V& wanted) {
    for (E entry : entries) {
        const auto list = listOf(entry);
        if (std::find(list.begin(), list.end(), wanted) != list.end()) return entry;
    }
    return std::nullopt;
}

}  // namespace tazu::core

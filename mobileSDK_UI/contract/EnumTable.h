#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace mobileSDK_UI {

// The cases of an enum next to their raw values, in declaration order. Conversions in both
// directions read the one table, so a case and its raw value cannot drift apart.
template <typename E, typename Raw, std::size_t N>
struct EnumTable {
    std::array<std::pair<E, Raw>, N> rows;

    constexpr Raw rawValue(E value) const {
        for (const auto& row : rows) {
            if (row.first == value) return row.second;
        }
        return Raw{};
    }

    // Exact match only: no trimming, no case folding.
    template <typename Text>
    constexpr std::optional<E> fromRawValue(const Text& raw) const {
        for (const auto& row : rows) {
            if (row.second == raw) return row.first;
        }
        return std::nullopt;
    }

    constexpr std::array<E, N> allCases() const {
        std::array<E, N> cases{};
        for (std::size_t i = 0; i < N; ++i) cases[i] = rows[i].first;
        return cases;
    }
};

}  // namespace mobileSDK_UI

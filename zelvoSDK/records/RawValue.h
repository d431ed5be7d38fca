#pragma once

#include <optional>
#include <type_traits>

namespace zelvoSDK {

// Every public enum declares, next to it, `allCases(std::type_identity<E>)` (its cases in
// table order) and `rawValue(E)`. A raw value outside the table gives no case.
template <class E, class Raw>
std::optional<E> fromRaw(const Raw& raw) {
    for (E candidate : allCases(std::type_identity<E>{})) {
        if (rawValue(candidate) == raw) return candidate;
    }
    return std::nullopt;
}

}  // namespace zelvoSDK

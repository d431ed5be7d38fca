#pragma once

#include <optional>
#include <vector>

namespace tazu::core {

// Converts each element of a list that may be absent, in order; an absent list stays absent and
// an empty one stays empty (the answers distinguish the two).
template <typename Out, typename In, typename Convert>
std::optional<Out> mapOptionalList(const std::optional<In>& list, Convert convert) {
    if (!list) return std::nullopt;
    Out out;
    out.reserve(list->size());
    for (const auto& element : *list) out.push_back(convert(element));
    return out;
}

}  // namespace tazu::core

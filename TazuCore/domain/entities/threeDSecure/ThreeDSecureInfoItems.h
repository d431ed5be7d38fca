#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::core::threeDSecureItems {

// Builders of the "prefix:value" items that the 3-D Secure records add to the signed parameters.
// An empty text signs nothing, while a number always does (zero and negatives included): the
// provider checks the same rule on its side.

inline void addText(std::vector<std::string>& items, std::string_view prefix, const std::optional<std::string>& value) {
    if (!value || value->empty()) return;
    std::string item(prefix);
    item += *value;
    items.push_back(std::move(item));
}

inline void addNumber(std::vector<std::string>& items, std::string_view prefix, const std::optional<std::int32_t>& value) {
    if (!value) return;
    std::string item(prefix);
    item += std::to_string(*value);
    items.push_back(std::move(item));
}

// Appends each inner item behind the path of the record that holds it.
inline void addNested(std::vector<std::string>& items, std::string_view prefix, const std::vector<std::string>& inner) {
    for (const auto& entry : inner) {
        std::string item(prefix);
        item += entry;
        items.push_back(std::move(item));
    }
}

}  // namespace tazu::core::threeDSecureItems

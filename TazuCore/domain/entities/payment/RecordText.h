#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TazuCore/utils/OrderedMap.h"

namespace tazu::core::recordText {

// Pieces of the diagnostic text forms of value records: "Name(a=1, b=null)".

inline std::string orNull(const std::optional<std::string>& text) { return text ? *text : std::string("null"); }

// "{a=1, b=2}" in the map's order.
std::string mapText(const OrderedMap<std::string, std::string>& map);
inline std::string orNull(const std::optional<OrderedMap<std::string, std::string>>& map) {
    return map ? mapText(*map) : std::string("null");
}

// Records compared by identity have no text form or hash of their own; a value record that
// holds one shows and hashes the object's identity, so no field of it (a token, say) leaks.
std::int32_t identityHash(const void* object);
// "TypeName@1f2e3d" for an object, "null" for none.
std::string identityText(std::string_view typeName, const void* object);

}  // namespace tazu::core::recordText

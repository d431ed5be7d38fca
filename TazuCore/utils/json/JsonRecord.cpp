/*
 * Derives the hash and text form of a record compared by identity from its address, so both hold
 * only while the object stays in place.
 */
#include "TazuCore/utils/json/JsonRecord.h"

#include <cstdio>

namespace tazu::core::json {

std::int32_t identityHash(const void* object) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return hashing::of(static_cast<std::int64_t>(address));
}

std::string identityText(std::string_view simpleName, const void* object) {
    // Room for eight hex digits and the terminator.
    char hex[12];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(identityHash(object)));
    std::string out(simpleName);
    out += '@';
    out += hex;
    return out;
}

}  // namespace tazu::core::json

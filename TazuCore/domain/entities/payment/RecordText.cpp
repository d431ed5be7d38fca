/*
 * Builds text and hash pieces for value records, showing maps by content and identity-compared
 * objects by a hash of their address.
 */
#include "TazuCore/domain/entities/payment/RecordText.h"

#include <charconv>
#include <cstdint>

#include "TazuCore/utils/Hash.h"

namespace tazu::core::recordText {

// Keys and values go in unescaped; an empty map gives "{}".
std::string mapText(const OrderedMap<std::string, std::string>& map) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) text += ", ";
        first = false;
        text += key;
        text += '=';
        text += value;
    }
    text += '}';
    return text;
}

std::int32_t identityHash(const void* object) {
    if (object == nullptr) return 0;
    return hashing::of(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(object)));
}

std::string identityText(std::string_view typeName, const void* object) {
    if (object == nullptr) return "null";
    char hex[16];
    // Unsigned, so a negative hash prints without a minus sign: -1 becomes "ffffffff".
    const auto bits = static_cast<std::uint32_t>(identityHash(object));
    const auto [end, ec] = std::to_chars(hex, hex + sizeof hex, bits, 16);
    (void)ec;  // 8 hex digits always fit
    std::string text(typeName);
    text += '@';
    // to_chars writes no terminating zero, so `end` marks where the digits stop.
    text.append(hex, end);
    return text;
}

}  // namespace tazu::core::recordText

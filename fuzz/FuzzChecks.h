#pragma once

// Checks that the fuzz targets share.

#include <cstdlib>
#include <string>
#include <string_view>

#include "TazuCore/utils/json/Json.h"

namespace tazu::core::fuzz {

inline void check(bool condition) {
    if (!condition) std::abort();
}

// Reads `text` as T. A failure must name what went wrong and where; what reads must survive
// being written and read again unchanged. Returns the value read, if any.
template <typename T>
JsonResult<T> readAndRoundTrip(const Json& json, std::string_view text) {
    auto first = json.decodeFromString<T>(text);
    if (!first.ok()) {
        check(!first.error().message.empty());
        check(first.error().offset <= text.size());
        return first;
    }
    const std::string written = json.encodeToString(*first);
    const auto second = json.decodeFromString<T>(written);
    check(second.ok());
    check(json.encodeToString(*second) == written);
    return first;
}

}  // namespace tazu::core::fuzz

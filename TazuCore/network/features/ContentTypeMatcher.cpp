/*
 * Reduces content types to a bare lower-case form so that two of them can be compared as plain
 * strings.
 */
#include "TazuCore/network/features/ContentTypeMatcher.h"

#include <algorithm>
#include <string>

namespace tazu::core {

std::string contentTypeWithoutParameters(std::string_view contentType) {
    // Without ";" find gives npos and substr keeps the whole text.
    auto bare = contentType.substr(0, contentType.find(';'));
    std::string out;
    for (char c : bare) {
        if (c == ' ' || c == '\t') continue;
        out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

bool contentTypeMatches(std::string_view contentType, std::string_view pattern) {
    return contentTypeWithoutParameters(contentType) == contentTypeWithoutParameters(pattern);
}

}  // namespace tazu::core

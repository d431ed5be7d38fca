/*
 * Recognises JSON content types on their normalised form, first the plain type and then the
 * "+json" family.
 */
#include "TazuCore/network/features/JsonContentTypeMatcher.h"

#include <string>

namespace tazu::core {

bool JsonContentTypeMatcher::contains(std::string_view contentType) const {
    if (contentTypeMatches(contentType, "application/json")) return true;
    std::string bare = contentTypeWithoutParameters(contentType);
    constexpr std::string_view prefix = "application/";
    constexpr std::string_view suffix = "+json";
    // At least 17 characters, 12 + 5, so that prefix and suffix cannot overlap and the subtraction
    // below cannot wrap.
    return bare.size() > prefix.size() + suffix.size() - 1 && bare.compare(0, prefix.size(), prefix) == 0 &&
           bare.compare(bare.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace tazu::core

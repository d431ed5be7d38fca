/*
 * Instantiates the reading and writing templates of Json for ordered object maps and builds the
 * error decodeFromString returns after catching an exception.
 */
#include "TazuCore/utils/json/Json.h"

namespace tazu::core {

JsonResult<JsonObjectMap> Json::decodeToObjectMap(std::string_view text) const {
    return decodeFromString<JsonObjectMap>(text);
}

std::string Json::encodeObjectMap(const JsonObjectMap& map) const { return encodeToString(map); }

JsonError Json::failure(std::string_view what) { return JsonError{std::string(what), 0, "$"}; }

}  // namespace tazu::core
